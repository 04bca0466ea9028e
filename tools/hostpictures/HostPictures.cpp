// Draws the desktop host's pictures for "CustomizeImg": 1 the start screen (a day sky over a
// platform with the mannequin mid-backflip), 2 the loading screen (a night sky over a city),
// 3 the home screen (a station at dusk-blue day, empty: the game draws its character there); and
// the pictures of its native ads (ads/: a wide banner picture, a video frame, an icon and three
// small pictures of a made-up game). Written as PNG files into the folder given:
//   host_pictures assets/host
// Everything is drawn here from the look's colours; run it again after changing it.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Image.h"

namespace {

// The default canvas size. Start, Loading and Home place most things at fixed pixels chosen for
// it, and only spans written with W or H follow a change, so another size means moving the clouds,
// poses and platforms by hand.
constexpr int W = 432, H = 768;

using engine::Color;  // its alpha is unused: Fill and Put take their own

// A tiny canvas: pixels in 0..width, 0..height (y down), coverage by 4 x 4 samples.
class Canvas {
 public:
  explicit Canvas(int width = W, int height = H) : image_(width, height) {}
  float Width() const { return static_cast<float>(image_.Width()); }
  float Height() const { return static_cast<float>(image_.Height()); }

  // Row 0 gets exactly `top` and the last row exactly `bottom`, hence the division by height - 1,
  // which needs at least two rows. It replaces every pixel, so a picture has to call it before
  // drawing anything else.
  void Gradient(Color top, Color bottom) {
    for (int y = 0; y < image_.Height(); ++y)
      for (int x = 0; x < image_.Width(); ++x)
        Put(x, y, engine::Lerp(top, bottom, y / float(image_.Height() - 1)), 1);
  }
  // Tests every pixel of the canvas whatever the shape's size, so a shape may run past the edges
  // and is simply cut off there. Later fills paint over earlier ones, which makes the order of
  // calls the depth order.
  void Fill(const std::function<bool(float, float)>& inside, Color colour, float alpha = 1) {
    for (int y = 0; y < image_.Height(); ++y)
      for (int x = 0; x < image_.Width(); ++x) {
        int hits = 0;
        // s % 4 is the sample's column and s / 4, an integer division, its row: s = 6 tests (x +
        // 0.625, y + 0.375).
        for (int s = 0; s < 16; ++s) hits += inside(x + (s % 4 + 0.5f) / 4, y + (s / 4 + 0.5f) / 4);
        // Partly covered pixels get a share of the alpha, which smooths edges: 8 hits of 16 at
        // alpha 0.5 blend in 0.25 of the colour.
        if (hits) Put(x, y, colour, alpha * hits / 16.f);
      }
  }
  void Disc(float cx, float cy, float r, Color colour, float alpha = 1) {
    Fill([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
         colour, alpha);
  }
  // Needs x0 <= x1 and y0 <= y1, or nothing is drawn. Samples never fall on whole coordinates, so
  // whole-number edges come out sharp: 636 to 644 fills rows 636 to 643 and no others.
  void Box(float x0, float y0, float x1, float y1, Color colour, float alpha = 1) {
    Fill([=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, colour, alpha);
  }
  // A capsule from (ax, ay) to (bx, by) of radius r.
  void Limb(float ax, float ay, float bx, float by, float r, Color colour, float alpha = 1) {
    Fill(
        [=](float x, float y) {
          // t is how far along the segment the point's nearest spot lies, 0 at a and 1 at b.
          const float dx = bx - ax, dy = by - ay;
          float t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
          // The clamp makes the round ends: from (0, 0) to (10, 0), the point (15, 0) has t = 1.5,
          // becomes 1, and is measured from b, 5 away. Equal ends give 0 / 0, a NaN that fmin
          // drops in favour of 1, leaving a disc.
          t = std::fmax(0.f, std::fmin(1.f, t));
          const float ex = x - ax - dx * t, ey = y - ay - dy * t;
          return ex * ex + ey * ey <= r * r;
        },
        colour, alpha);
  }
  bool Save(const std::string& path) const { return image_.SavePng(path); }

 private:
  // Mixes the colour over what is already there. Stored channels are 0..255 and colour channels
  // 0..1, hence the 255: old 100, new 1 at a = 0.5 gives 177.5, rounded to 178. `a` must stay
  // within 0..1, or the result may not fit a byte.
  void Put(int x, int y, Color c, float a) {
    const engine::Rgba8 old = image_.At(x, y);
    auto blend = [a](uint8_t o, float n) {
      return static_cast<uint8_t>(std::lround(o * (1 - a) + n * 255 * a));
    };
    image_.Set(x, y, {blend(old.r, c.r), blend(old.g, c.g), blend(old.b, c.b), 255});
  }
  engine::Image image_;
};

// The mannequin at (x, y) (hips), turned by `turn` radians, tucked by `tuck` (0 open, 1 balled).
void Figure(Canvas& c, float x, float y, float turn, float tuck, float alpha) {
  const Color body = Color::Hex(0xff8a3d), head = Color::Hex(0xffc49a), feet = Color::Hex(0x8a3d12);
  // Turns an offset from the hips into canvas coordinates. As y points down, a negative turn goes
  // anticlockwise on screen: at -1.6 the shoulders' (0, -34) lands about 34 left of the hips, the
  // figure tipped onto its back.
  auto at = [&](float lx, float ly, float& ox, float& oy) {
    ox = x + lx * std::cos(turn) - ly * std::sin(turn);
    oy = y + lx * std::sin(turn) + ly * std::cos(turn);
  };
  float sx, sy, hx, hy, kx, ky, fx, fy, ex, ey;
  at(0, -34, sx, sy);                         // shoulders
  at(0, -52, hx, hy);                         // head
  // Tuck slides each joint in a straight line between two poses: the knee from (0, 22) to (14, 8),
  // the foot from (0, 44) to (-4, 10).
  at(14 * tuck, 22 - 14 * tuck, kx, ky);      // knee
  at(-4 * tuck, 44 - 34 * tuck, fx, fy);      // foot
  at(16 * tuck + 6, -20 + 6 * tuck, ex, ey);  // hand
  // Each part is blended separately, so a faint figure is denser where parts overlap: two layers
  // at 0.35 cover about 58%.
  c.Limb(x, y, sx, sy, 10, body, alpha);
  c.Limb(x, y, kx, ky, 7, body, alpha);
  c.Limb(kx, ky, fx, fy, 6, body, alpha);
  c.Disc(fx, fy, 7, feet, alpha);
  c.Limb(sx, sy, ex, ey, 5, body, alpha);
  c.Disc(hx, hy, 11, head, alpha);
}

void Start(Canvas& c) {
  c.Gradient(Color::Hex(0x7cc8ff), Color::Hex(0xe9f7ff));
  c.Disc(340, 120, 36, Color::Hex(0xfff1b8));
  // The same colour over the sun leaves it as it was; only the ring outside radius 36 shows, as a
  // glow.
  c.Disc(340, 120, 52, Color::Hex(0xfff1b8), 0.3f);
  // Each cloud is a centre and a scale applied to three puffs, both offsets and radii. The first
  // std::tuple in each list gives the plain braces after it their type.
  for (auto [cx, cy, s] : {std::tuple{90.f, 200.f, 1.f}, {300.f, 260.f, 0.7f}})
    for (auto [dx, dy, r] : {std::tuple{0.f, 0.f, 26.f}, {26.f, 6.f, 20.f}, {-24.f, 8.f, 18.f}})
      c.Disc(cx + dx * s, cy + dy * s, r * s, Color::Hex(0xffffff), 0.9f);
  // y grows downward, so "greater than the wave" fills everything below the crest. The far hill
  // goes first and the nearer one covers its foot.
  c.Fill([](float x, float y) { return y > 560 + 30 * std::sin(x / 70); }, Color::Hex(0x8fd694));
  c.Fill([](float x, float y) { return y > 610 + 20 * std::sin(x / 50 + 1); },
         Color::Hex(0x5fbf73));
  c.Box(0, 640, W, H, Color::Hex(0xd9dee6));
  for (int i = 0; i < 9; ++i) c.Box(i * 48.f, 640, i * 48.f + 24, H, Color::Hex(0xc9d0da));
  c.Box(0, 636, W, 644, Color::Hex(0xffc53d));
  // The backflip: take-off, tuck at the top, opening, landing.
  const float poses[][5] = {{80, 590, 0, 0, 0.35f},
                            {150, 470, -1.6f, 0.8f, 0.5f},
                            {216, 430, -3.14f, 1, 0.7f},
                            {282, 470, -4.7f, 0.8f, 0.85f},
                            {350, 590, -6.28f, 0, 1}};
  // A pose is hips x, hips y, turn, tuck, alpha. The turn runs to -6.28, one full circle, so the
  // last figure is upright again, and it is solid and on top. With hips at 590 the open foot
  // reaches 641, on the platform's edge strip.
  for (const auto& p : poses) Figure(c, p[0], p[1], p[2], p[3], p[4]);
}

void Loading(Canvas& c) {
  c.Gradient(Color::Hex(0x0b1d3a), Color::Hex(0x2a4572));
  // A fixed seed gives the same sky on every run.
  unsigned seed = 7;
  // The shift binds before the mask, so this takes bits 8 to 23; the lowest bits of such a
  // generator repeat quickly. With 32-bit unsigned the first draw is 27733, putting the first star
  // at x = 85.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xffff; };
  for (int i = 0; i < 90; ++i) {
    // Each star takes four draws in a fixed order, so adding or removing one moves all the later
    // stars.
    const float x = next() % W, y = next() % 520, r = 0.8f + (next() % 100) / 60.f;
    c.Disc(x, y, r, Color::Hex(0xffffff), 0.5f + (next() % 50) / 100.f);
  }
  c.Disc(320, 140, 34, Color::Hex(0xf4f1de));
  // Covers the moon's upper right to leave a crescent. It reaches past the moon, so its colour has
  // to stay close to the sky's at that height.
  c.Disc(334, 130, 30, Color::Hex(0x12264a));
  float x = 0;
  unsigned tall = 3;
  while (x < W) {
    // Sizes come from `tall` by remainders: 3 gives a width of 43 and a height of 231, then 22
    // gives 50 and 134. The width is at least 34, so the loop ends.
    const float w = 34 + (tall * 13) % 30, h = 120 + (tall * 37) % 160;
    c.Box(x, H - h, x + w - 4, H, Color::Hex(0x16294d));
    // A window is lit when its position passes a remainder test, a fixed pattern: the first, at
    // (6, 551), gives 1695, a multiple of 5.
    for (float wy = H - h + 14; wy < H - 10; wy += 22)
      for (float wx = x + 6; wx < x + w - 12; wx += 12)
        if ((unsigned(wx * 7 + wy * 3) % 5) == 0)
          c.Box(wx, wy, wx + 5, wy + 8, Color::Hex(0xffd27a), 0.9f);
    x += w;
    tall = tall * 7 + 1;
  }
}

void Home(Canvas& c) {
  c.Gradient(Color::Hex(0x7cc8ff), Color::Hex(0xe9f7ff));
  for (auto [cx, cy, s] : {std::tuple{110.f, 300.f, 1.2f}, {330.f, 360.f, 0.8f}})
    for (auto [dx, dy, r] : {std::tuple{0.f, 0.f, 26.f}, {26.f, 6.f, 20.f}, {-24.f, 8.f, 18.f}})
      c.Disc(cx + dx * s, cy + dy * s, r * s, Color::Hex(0xffffff), 0.9f);
  // A station: roof on pillars, the platform edge and the rails.
  c.Box(0, 420, W, 440, Color::Hex(0x3d8bfd));
  for (int i = 0; i < 4; ++i) c.Box(40 + i * 116.f, 440, 56 + i * 116.f, 600, Color::Hex(0x8a93a1));
  c.Box(0, 600, W, 660, Color::Hex(0xd9dee6));
  c.Box(0, 600, W, 608, Color::Hex(0xffc53d));
  c.Box(0, 660, W, H, Color::Hex(0x6b7280));
  for (int i = 0; i < 12; ++i) c.Box(i * 38.f, 700, i * 38.f + 18, 712, Color::Hex(0x4b5563));
  c.Box(0, 690, W, 694, Color::Hex(0xb0b7c3));
  c.Box(0, 724, W, 728, Color::Hex(0xb0b7c3));
  c.Box(120, 560, 200, 574, Color::Hex(0xff8a3d));  // a bench
  c.Box(128, 574, 136, 600, Color::Hex(0x8a3d12));
  c.Box(184, 574, 192, 600, Color::Hex(0x8a3d12));
}

// The native ads' pictures: a made-up game, "Sky Jumper".
void AdBanner(Canvas& c) {
  c.Gradient(Color::Hex(0x7cc8ff), Color::Hex(0xe9f7ff));
  c.Disc(440, 52, 26, Color::Hex(0xfff1b8));
  for (auto [cx, cy] : {std::pair{90.f, 60.f}, {300.f, 90.f}})
    for (auto [dx, dy, r] : {std::tuple{0.f, 0.f, 18.f}, {18.f, 4.f, 14.f}, {-16.f, 5.f, 12.f}})
      c.Disc(cx + dx, cy + dy, r, Color::Hex(0xffffff), 0.9f);
  c.Box(0, 206, c.Width(), c.Height(), Color::Hex(0xd9dee6));
  c.Box(0, 202, c.Width(), 210, Color::Hex(0xffc53d));
  const float poses[][5] = {{110, 172, 0, 0, 0.35f},
                            {190, 100, -1.6f, 0.8f, 0.5f},
                            {256, 76, -3.14f, 1, 0.7f},
                            {322, 100, -4.7f, 0.8f, 0.85f},
                            {402, 172, -6.28f, 0, 1}};
  // The same turns, tucks and alphas as in Start, with positions for the wide banner.
  for (const auto& p : poses) Figure(c, p[0], p[1], p[2], p[3], p[4]);
}

void AdVideoFrame(Canvas& c) {
  c.Gradient(Color::Hex(0x0b1d3a), Color::Hex(0x2a4572));
  for (int i = 0; i < 12; ++i) {
    const float x = i * 44.f, h = 60 + (i * 37) % 90;
    c.Box(x, c.Height() - h, x + 40, c.Height(), Color::Hex(0x16294d));
  }
  Figure(c, 256, 110, -2.4f, 0.9f, 1);
}

void AdIcon(Canvas& c) {
  c.Gradient(Color::Hex(0xffc53d), Color::Hex(0xff8a3d));
  c.Disc(100, 100, 78, Color::Hex(0xffffff), 0.35f);
  Figure(c, 100, 112, -3.14f, 1, 1);
}

void AdSmall(Canvas& c, Color top, Color bottom, float turn) {
  c.Gradient(top, bottom);
  c.Box(0, c.Height() - 26, c.Width(), c.Height(), Color::Hex(0xd9dee6));
  // At turn 0 on a 128-high canvas the hips are at 70 and the foot ends near 101, just above the
  // platform at 102.
  Figure(c, c.Width() / 2, c.Height() / 2 + 6, turn, 0.6f, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: host_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  // The position in this list sets the file number, so reordering it renames the pictures.
  const std::function<void(Canvas&)> pictures[] = {Start, Loading, Home};
  for (int i = 0; i < 3; ++i) {
    Canvas canvas;
    pictures[i](canvas);
    const std::string path = folder + "/CustomizeImg_" + std::to_string(i + 1) + ".png";
    // A failed save ends the run with 1, leaving earlier files in place and the rest undrawn;
    // wrong arguments return 2.
    if (!canvas.Save(path)) return 1;
    std::printf("%s\n", path.c_str());
  }
  // `name` becomes the file name under ads/. The size must suit `draw`, since the banner, video
  // and icon use fixed positions.
  struct Ad {
    const char* name;
    int width, height;
    std::function<void(Canvas&)> draw;
  };
  const Ad ads[] = {
      {"banner", 512, 256, AdBanner},
      {"video", 512, 256, AdVideoFrame},
      {"icon", 200, 200, AdIcon},
      {"small_1", 168, 128,
       [](Canvas& c) { AdSmall(c, Color::Hex(0x7cc8ff), Color::Hex(0xe9f7ff), 0); }},
      {"small_2", 168, 128,
       [](Canvas& c) { AdSmall(c, Color::Hex(0x37d67a), Color::Hex(0xe9f7ff), -1.6f); }},
      {"small_3", 168, 128,
       [](Canvas& c) { AdSmall(c, Color::Hex(0x3d8bfd), Color::Hex(0xe9f7ff), -3.14f); }},
  };
  for (const Ad& ad : ads) {
    Canvas canvas(ad.width, ad.height);
    ad.draw(canvas);
    const std::string path = folder + "/ads/" + ad.name + ".png";
    if (!canvas.Save(path)) return 1;
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
