#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::test {
namespace {

// A 3 x 2 grid of buttons named by column and row ("00" top-left .. "21" bottom-right), and a
// slider under it.
class UiNavigation : public UiFixture {
 protected:
  std::map<std::string, UiButton*> buttons;
  std::vector<std::string> clicked;
  UiSlider* slider = nullptr;

  void SetUp() override {
    UiFixture::SetUp();
    for (int col = 0; col < 3; ++col)
      for (int row = 0; row < 2; ++row) {
        const std::string name = std::to_string(col) + std::to_string(row);
        UiImage* image = Panel(canvas, name, {(col - 1) * 300.f, 300 - row * 200.f}, {200, 100});
        auto* b = image->Owner().AddComponent<UiButton>();
        // The name is captured by value, because the loop's string is gone by the time a click
        // runs the listener.
        b->AddClickListener([this, name] { clicked.push_back(name); });
        buttons[name] = b;
      }
    slider = Panel(canvas, "Slider", {0, -200}, {600, 40})->Owner().AddComponent<UiSlider>();
    ui.Layout();
  }
  std::string Selected() const {
    return ui.Selected() ? ui.Selected()->Owner().Name() : std::string("none");
  }
  // A space follows each name, so expected strings end in a space too.
  std::string Walk(std::initializer_list<NavDirection> moves) {
    std::string path;
    for (NavDirection d : moves) {
      ui.Navigate(d);
      path += Selected() + " ";
    }
    return path;
  }
};

using D = NavDirection;

TEST_F(UiNavigation, MovesGoToTheNeighbourInTheAskedDirection) {
  EXPECT_EQ(Selected(), "none");
  // The first move selects the top-left control; moves past the edge stay.
  EXPECT_EQ(Walk({D::Down, D::Right, D::Right, D::Right, D::Down, D::Left, D::Up, D::Up}),
            "00 10 20 20 21 11 10 10 ");
  // Carries on from 10, where the first walk ended.
  EXPECT_EQ(Walk({D::Down, D::Down}), "11 Slider ");
}

TEST_F(UiNavigation, AScopeKeepsMovesAmongWhatItAcceptsAndLeavingRunsTheDeselectListeners) {
  // The right column only: a dialog's own controls.
  ui.SetNavigationScope([](const UiSelectable& s) { return s.Owner().Name()[0] == '2'; });
  EXPECT_EQ(Walk({D::Down, D::Left, D::Down, D::Down}), "20 20 21 21 ");
  std::vector<std::string> left;
  for (const char* name : {"20", "21"})
    buttons[name]->AddDeselectListener([&left, name] { left.push_back(name); });
  ui.Navigate(D::Up);
  ui.Select(buttons["21"]);  // already selected elsewhere: 20 leaves
  ui.Select(buttons["21"]);  // no change: nobody leaves
  ui.ClearSelection();
  EXPECT_EQ(left, (std::vector<std::string>{"21", "20", "21"}));
  ui.SetNavigationScope(nullptr);
  EXPECT_EQ(Walk({D::Down, D::Right}), "00 10 ");
}

TEST_F(UiNavigation, SubmitClicksTheSelectedAndASelectedSliderTakesLeftAndRight) {
  ui.Select(buttons["11"]);
  ui.Submit();
  EXPECT_EQ(clicked, (std::vector<std::string>{"11"}));
  ui.Select(slider);
  ui.Navigate(D::Right);
  ui.Navigate(D::Right);
  EXPECT_EQ(Selected(), "Slider");
  // Both moves went into the value, which is why the selection is still the slider.
  EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
  ui.Navigate(D::Up);
  EXPECT_EQ(Selected(), "11");
  ui.ClearSelection();
  ui.Submit();
  // The one entry is the earlier click on 11; submitting with nothing selected adds none.
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(UiNavigation, DisabledOrHiddenControlsAreSkippedAndAPressSelects) {
  buttons["10"]->interactable = false;
  buttons["20"]->Owner().SetActive(false);
  ui.Layout();
  ui.Select(buttons["00"]);
  EXPECT_EQ(Walk({D::Right}), "11 ");  // 10 is disabled, 20 hidden: the nearest to the right
  Tap({300, 100});
  EXPECT_EQ(Selected(), "21");
  // Pixel (540, 1760), well above the top row, whose upper edge is at 350 from the centre.
  Tap({0, 800});  // on nothing: the selection clears
  EXPECT_EQ(Selected(), "none");
}

}  // namespace
}  // namespace engine::test
