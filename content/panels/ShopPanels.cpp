// The shops: a tall card over the dim with the coin counter (and its "+" to the coin panel) at
// the top; the gun shop shows one gun with its stat bars and the gun buttons under it; the
// skin and role/wear shops lay their items out as a grid of tiles, each with its picture, its
// price and a buy, use or in-use button.
#include "content/panels/ShopPanels.h"

#include <functional>

#include "content/panels/PanelKit.h"
#include "content/panels/ShopFigure.h"
#include "content/panels/ShopPictures.h"
#include "rewards/RewardCatalogue.h"
#include "rewards/shop/GunShopPanel.h"
#include "rewards/shop/ShopPanel.h"
#include "rewards/shop/SkinShopPanel.h"
#include "rewards/shop/UnlockSkinShopPanel.h"

namespace panels {

using engine::Color;
using engine::UiRect;
using engine::Vec2;
using namespace widgets;

namespace {

// Positions on the card are measured from its centre with y upwards, so its edges lie at x = -490
// and 490 and at y = -780 and 780.
constexpr Vec2 ShopSize{980, 1560};

// The coin counter at the card's top left into `value` with a "+" that is the coin button.
void CoinCounter(engine::Transform* card, engine::Ref<engine::UiLabel>& value,
                 engine::Ref<engine::UiButton>& plus) {
  // The pill sits 130 units under the top edge: 1560 / 2 - 130 = 650. Value and button go out
  // through the reference parameters, straight into the fields of the panel being built.
  CounterPill pill = MakeCounterPill(card, "Coins", {-230, ShopSize.y / 2 - 130}, 380);
  CoinIcon(pill.icon);
  // A child of the pill, so its x counts from the pill's centre: 190 is half of 380, which puts
  // the button on the right end.
  plus = PlusButton(&pill.root->OwnerTransform(), "GetCoins", {190, 0}, 80);
  value = pill.value;
}

// A stat row: caption, grey track and the fill bar.
engine::UiImage* StatBar(engine::Transform* card, float y, const std::string& caption) {
  // The caption ends at -300 + 120 = -180 and the track begins at 120 - 260 = -140, which leaves
  // 40 units between them; widening either one eats into that gap.
  Label(Rect(card, "Stat", {-300, y}, {240, 60}), caption, SmallSize, Slate,
        engine::TextAlign::Right);
  UiRect* track = Rect(card, "Track", {120, y}, {520, 40});
  Image(track, Color::Hex(0xe3e8ef), engine::ImageShape::RoundedRectangle)->cornerRadius = 20;
  engine::UiImage* fill =
      Image(Fill(&track->OwnerTransform(), "Fill"), Orange, engine::ImageShape::RoundedRectangle);
  fill->cornerRadius = 20;
  fill->gradient = engine::GradientDirection::Horizontal;
  fill->gradientColor = Yellow;
  fill->fillMethod = engine::FillMethod::Horizontal;
  // Starts empty. The caller keeps the returned image, so a stat is shown later by changing this
  // amount.
  fill->fillAmount = 0;
  fill->acceptsPointer = false;
  return fill;
}

// A tile of a shop grid: `picture` draws into it; the price (coin icon and text), buy, use and
// in-use buttons go on the ShopItem of type Item.
template <class Item>
Item* ItemTile(engine::Transform* page, int index, int id, int price, const std::string& name,
               const std::function<void(engine::Transform*)>& picture) {
  const Vec2 tileSize{290, 400};
  // Three columns, filled row by row; the integer division picks the row. Index 4 gives column 4 %
  // 3 - 1 = 0 and row 1, so x = 0 and y = 300 - 420 = -120. The steps of 305 and 420 leave gaps of
  // 15 and 20 between tiles.
  const Vec2 at{(index % 3 - 1) * 305.f, 300 - (index / 3) * 420.f};
  UiRect* tile = Tile(page, "Item" + std::to_string(id), at, tileSize);
  engine::Transform* t = &tile->OwnerTransform();
  // Runs at once and is not kept, so callers may capture references to their loop's record. It
  // comes before the name and buttons, which therefore lie over the picture where they meet.
  picture(t);
  Label(Rect(t, "Name", {0, -60}, {270, 50}), name, SmallSize, Slate);
  // Item needs no common base here: any component with the id, price, price text, price object and
  // three button fields used below will do.
  auto* item = tile->Owner().AddComponent<Item>();
  item->id = id;
  item->price = price;
  UiRect* priceRow = Rect(t, "Price", {0, -110}, {260, 50});
  UiRect* coin = Rect(&priceRow->OwnerTransform(), "Coin", {-80, 0}, {44, 44});
  CoinIcon(coin);
  // Left empty; the number itself is only in item->price at this point.
  item->priceText =
      Label(Rect(&priceRow->OwnerTransform(), "Text", {30, 0}, {180, 50}), "", SmallSize, Slate);
  item->priceText->style.weight = engine::FontWeight::Bold;
  // Refers to the whole row, so that switching it off takes away the coin and the number together.
  item->priceObj = &priceRow->Owner();
  const Vec2 button{250, 80};
  // The three buttons share one spot, one for each state of the item. None is hidden here, so
  // which of them shows has to be settled after the tile is built.
  item->buyBtn = IconButton(t, "Buy", {0, -165}, button, MainRole(), Text("购买", "Buy"));
  item->UseBtn = IconButton(t, "Use", {0, -165}, button, SecondaryRole(), Text("使用", "Wear"));
  item->UsedBtn = IconButton(t, "Used", {0, -165}, button, DisabledRole(), Text("使用中", "Worn"));
  // "Worn" tells a state and offers no action, so it takes no click.
  item->UsedBtn->interactable = false;
  return item;
}

// Adapts the catalogue's std::string names to Text, which takes C strings; the result is a string
// of its own and does not depend on the arguments.
std::string ItemName(const std::string& zh, const std::string& en) {
  return Text(zh.c_str(), en.c_str());
}

}  // namespace

// Builds one entry per gun, all in the same place, and a single set of name, price and stat bars
// that they share. The numbered buttons choose a gun through GunShopPanel::GetGun.
engine::GameObject* BuildGunShopPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<GunShopPanel>(parent, ShopSize, Text("枪械商店", "Gun shop"), MainRole());
  CoinCounter(c, panel->coins, panel->coinsBtn);
  const auto& guns = RewardCatalogue::Get().guns;
  for (const GunRecord& gun : guns) {
    UiRect* entry = Rect(c, "Gun" + std::to_string(gun.id), {0, 420}, {440, 240});
    GunPicture(&entry->OwnerTransform(), {0, 0}, gun);
    auto* item = entry->Owner().AddComponent<GunsItem>();
    item->id = gun.id;
    item->name = gun.name;
    item->nameCh = gun.nameCh;
    item->price = gun.price;
    item->Damage = gun.Damage;
    item->Accuracy = gun.Accuracy;
    item->FireRate = gun.FireRate;
    item->Portablity = gun.Portablity;
    item->Bullets = gun.Bullets;
    // Pushed in catalogue order, so a position in gunsItems is also the position in the catalogue
    // and the number behind each pick button.
    panel->gunsItems.push_back(item);
  }
  panel->GunName = BoldLine(c, 250, 700, TitleSize);
  panel->GunPrice = BoldLine(c, 170, 700);
  panel->damageBar = StatBar(c, 80, Text("伤害", "Damage"));
  panel->accuracyBar = StatBar(c, 0, Text("精准", "Accuracy"));
  panel->fireRateBar = StatBar(c, -80, Text("射速", "Fire rate"));
  panel->portablityBar = StatBar(c, -160, Text("便携", "Portability"));
  panel->bulletsBar = StatBar(c, -240, Text("弹量", "Bullets"));
  // The click handlers hold this reference and test it, so a click that comes after the panel is
  // gone does nothing.
  const engine::Ref<GunShopPanel> self(panel);
  for (size_t i = 0; i < guns.size(); ++i) {
    // Centres the row whatever the number of guns: four guns stand at -225, -75, 75 and 225. With
    // no guns the loop body never runs, so the unsigned size() - 1 is not evaluated.
    const float x = (static_cast<float>(i) - static_cast<float>(guns.size() - 1) / 2.f) * 150;
    const RoundButtonFace pick =
        MakeRoundButton(c, "Pick" + std::to_string(i), {x, -360}, 110, SecondaryRole());
    CaptionOnColour(Fill(&pick.face->OwnerTransform(), "Number"), std::to_string(i + 1), BodySize);
    // This is the position in the list, not gun.id; the caption shows it plus one.
    const int id = static_cast<int>(i);
    BasePanel::OnClick(pick.button, [self, id] {
      if (self) self->GetGun(id);
    });
  }
  panel->buyBtn = IconButton(c, "Buy", {0, -500}, {520, 140}, MainRole(), Text("购买", "Buy"));
  // Each name serves twice: in the tab object's name and beside the button in shopTabs, which
  // tells what panel the tab stands for. No click is bound here.
  const std::pair<const char*, std::string> tabs[] = {
      {ShopPanel::PanelName, Text("装扮", "Outfits")},
      {SkinShopPanel::PanelName, Text("皮肤", "Skins")},
      {UnlockSkinShopPanel::PanelName, Text("免费皮肤", "Free skins")}};
  float x = -300;
  for (const auto& [name, caption] : tabs) {
    engine::UiButton* tab =
        IconButton(c, std::string("Tab") + name, {x, -660}, {280, 120}, ConfirmRole(), caption);
    panel->shopTabs.emplace_back(tab, name);
    x += 300;
  }
  return Finish(dialog, panel, panel->closeBtn);
}

// Fills the grid with one priced tile per catalogue skin, in catalogue order, through ItemTile.
engine::GameObject* BuildSkinShopPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<SkinShopPanel>(parent, ShopSize, Text("皮肤商店", "Skin shop"), MainRole());
  CoinCounter(c, panel->coins, panel->GetCoinsBtn);
  const auto& skins = RewardCatalogue::Get().skins;
  UiRect* grid = Rect(c, "Grid", {0, -40}, {960, 1200});
  for (size_t i = 0; i < skins.size(); ++i) {
    const SkinLook& look = skins[i];
    panel->skinItems.push_back(
        ItemTile<SkinItem>(&grid->OwnerTransform(), static_cast<int>(i), look.id, look.price,
                           ItemName(look.nameCh, look.name), [&look](engine::Transform* t) {
                             Mannequin(t, {0, 80}, 0.8f, look);
                           }));
  }
  return Finish(dialog, panel, panel->CloseBtn);
}

// These skins are paid for with a video, so there is no coin counter and no price. The tiles are
// larger than ItemTile's and are laid out here, two to a row.
engine::GameObject* BuildUnlockSkinShopPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] = BeginDialog<UnlockSkinShopPanel>(
      parent, ShopSize, Text("免费皮肤", "Free skins"), ConfirmRole());
  BodyText(c, {0, ShopSize.y / 2 - 140}, {820, 100},
           Text("看视频免费解锁皮肤", "Watch a video to unlock a skin"));
  const auto& skins = RewardCatalogue::Get().unlockSkins;
  for (size_t i = 0; i < skins.size(); ++i) {
    const SkinLook& look = skins[i];
    // Index 3 gives x = (1 - 0.5) * 420 = 210 and y = 330 - 560 = -230. A third row would be
    // centred at -790, below the card's edge, so the card has room for four skins.
    const Vec2 at{(static_cast<float>(i % 2) - 0.5f) * 420.f,
                  330 - static_cast<float>(i / 2) * 560.f};
    UiRect* tile = Tile(c, "Skin" + std::to_string(look.id), at, {380, 520});
    engine::Transform* t = &tile->OwnerTransform();
    Mannequin(t, {0, 85}, 1.1f, look);
    Label(Rect(t, "Name", {0, -112}, {340, 56}), ItemName(look.nameCh, look.name), BodySize, Slate);
    auto* item = tile->Owner().AddComponent<UnlockSkinItem>();
    item->id = look.id;
    item->unlockBtn = IconButton(t, "Unlock", {0, -210}, {320, 100}, ConfirmRole(),
                                 Text("解锁", "Unlock"), &VideoGlyph);
    item->unlockedBtn =
        IconButton(t, "Unlocked", {0, -210}, {320, 100}, SecondaryRole(), Text("穿上", "Wear"));
    // Shares its spot with the unlock button, so a tile starts out locked with only that one
    // showing.
    item->unlockedBtn->Owner().SetActive(false);
    panel->skinItems.push_back(item);
  }
  return Finish(dialog, panel, panel->CloseBtn);
}

engine::GameObject* BuildShopPanel(engine::Transform* parent) {
  const auto [dialog, panel, c] =
      BeginDialog<ShopPanel>(parent, ShopSize, Text("角色商店", "Outfits"), MainRole());
  CoinCounter(c, panel->coins, panel->GetCoinsBtn);
  const RewardCatalogue& catalogue = RewardCatalogue::Get();

  // The figure in what is worn, beside the counter: the character itself, turning (a texture
  // camera's picture), over a drawn one shown until the first picture comes.
  UiRect* stage = Rect(c, "Figure", {260, 470}, {380, 420});
  Image(stage, Color::Hex(0xe9f7ff), engine::ImageShape::RoundedRectangle)->acceptsPointer = false;
  // Holds the mannequin and its wears under one object, so that the first filmed picture can hide
  // them all at once.
  UiRect* drawn = Fill(&stage->OwnerTransform(), "Drawn");
  const MannequinPicture figure = Mannequin(&drawn->OwnerTransform(), {0, -20}, 1.1f, WornLook());
  auto* equip = drawn->Owner().AddComponent<WearEquip>();
  // Place and scale of each wear on the drawn figure, by position in the catalogue, while
  // WearPicture chooses its shape by id. The two must agree: hat, glasses, cape, crown. The
  // glasses' 104 matches the head's centre, -20 + 112 * 1.1 = 103.2. Wears past the fourth get no
  // spot.
  const std::pair<engine::Vec2, float> wearSpots[] = {
      {{0, 160}, 0.8f}, {{0, 104}, 0.55f}, {{0, 10}, 1.3f}, {{0, 172}, 0.6f}};
  for (size_t i = 0; i < catalogue.wears.size() && i < std::size(wearSpots); ++i) {
    UiRect* spot =
        Rect(&drawn->OwnerTransform(), "Wear" + std::to_string(i), wearSpots[i].first, {160, 160});
    spot->OwnerTransform().SetLocalScale(engine::Vec3(wearSpots[i].second));
    WearPicture(&spot->OwnerTransform(), {0, 0}, catalogue.wears[i]);
    if (i == 2) spot->OwnerTransform().SetSiblingIndex(0);  // the cape hangs behind the body
    equip->wears.push_back(&spot->Owner());
  }
  panel->wearEquip = equip;
  // 360 x 405 has the same 8:9 proportions as the camera's 256 x 288 picture, so the figure is not
  // stretched.
  UiRect* filmed = Rect(&stage->OwnerTransform(), "Picture", {0, 0}, {360, 405});
  // Fully transparent until the first frame makes it opaque; otherwise a blank white box would
  // cover the drawn figure.
  engine::UiImage* picture = Image(filmed, Color(1, 1, 1, 0), engine::ImageShape::RoundedRectangle);
  picture->acceptsPointer = false;
  const ShopFigure turning = BuildShopFigure(dialog.built.root, picture, &drawn->Owner());
  // Updates both figures, since either may be the one on view. The mannequin's parts are plain
  // pointers, so this must not be called once the panel's objects are destroyed.
  panel->onWornChanged = [figure, turning] {
    figure.Paint(WornLook());
    turning.refresh();
  };

  panel->RoleBtn =
      IconButton(c, "RoleTab", {-250, 330}, {380, 110}, SecondaryRole(), Text("角色", "Roles"));
  panel->WearBtn =
      IconButton(c, "WearTab", {-250, 200}, {380, 110}, SecondaryRole(), Text("装扮", "Wears"));
  // Both forms fill the same area and take turns in it. The first tile row is centred at -360 +
  // 300 = -60 and its top reaches 140, just under the wear button's lower edge at 145.
  UiRect* role = Rect(c, "RoleForm", {0, -360}, {960, 860});
  UiRect* wear = Rect(c, "WearForm", {0, -360}, {960, 860});
  for (size_t i = 0; i < catalogue.roleSkins.size(); ++i) {
    const SkinLook& look = catalogue.roleSkins[i];
    panel->skinItems.push_back(
        ItemTile<RoleSkinItem>(&role->OwnerTransform(), static_cast<int>(i), look.id, look.price,
                               ItemName(look.nameCh, look.name), [&look](engine::Transform* t) {
                                 Mannequin(t, {0, 80}, 0.8f, look);
                               }));
  }
  for (size_t i = 0; i < catalogue.wears.size(); ++i) {
    const WearRecord& item = catalogue.wears[i];
    panel->wearItems.push_back(
        ItemTile<WearItem>(&wear->OwnerTransform(), static_cast<int>(i), item.id, item.price,
                           ItemName(item.nameCh, item.name), [&item](engine::Transform* t) {
                             WearPicture(t, {0, 90}, item);
                           }));
  }
  // The shop opens on the roles.
  wear->Owner().SetActive(false);
  panel->RoleForm = &role->Owner();
  panel->WearForm = &wear->Owner();
  return Finish(dialog, panel, panel->CloseBtn);
}

}  // namespace panels
