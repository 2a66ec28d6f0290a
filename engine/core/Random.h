#pragma once
// The game's one random source. Seeded from the system by default; tests and scripted runs seed
// it so every draw repeats.

#include <algorithm>
#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    Random() : engine_(std::random_device{}()) {}
    void seed(uint32_t s) { engine_.seed(s); }
    // Uniform over all 32-bit values.
    uint32_t next32() { return static_cast<uint32_t>(engine_()); }
    // Uniform over [lo, hi], both included.
    int uniformInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    float uniformFloat(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }
    // Uniform in [-1, 1]: particle variances.
    float minusOneToOne() { return uniformFloat(-1.0f, 1.0f); }
    template <class It> void shuffle(It first, It last) { std::shuffle(first, last, engine_); }
    std::mt19937& engine() { return engine_; }

  private:
    std::mt19937 engine_;
};

} // namespace eng
