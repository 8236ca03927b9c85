#pragma once

namespace engine {

// How far the music sits under a sound that must be heard over it: faded down to `depthDb`
// while the sound plays and back up once it ends, each fade short enough to follow speech and
// long enough not to pump. Advanced by the game's clock.
class MusicDuck {
 public:
  struct Shape {
    float depthDb = -8;
    double fadeDown = 0.12;  // seconds from no ducking to full depth
    double fadeUp = 0.4;     // seconds from full depth back to none
  };

  MusicDuck() = default;
  explicit MusicDuck(Shape shape) : shape_(shape) {}

  // Moves dt seconds towards full depth while `holding`, towards none otherwise.
  void advance(bool holding, double dt);
  // The music's gain now, 1 when not ducked.
  float gain() const;
  bool ducked() const { return amount_ > 0; }

 private:
  Shape shape_;
  double amount_ = 0;  // 0 none .. 1 full depth, moved linearly in decibels
};

}  // namespace engine
