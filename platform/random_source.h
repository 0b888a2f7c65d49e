// The one random source of the game: uniform numbers in [0, 1) and a reseed from the clock.
#pragma once
#include <cstdint>
#include <functional>
#include <random>

namespace qzr {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseedFromClock() = 0;
};

// Int(r × n): a whole number from 0 to n - 1, each equally likely.
inline int randomIndex(RandomSource& random, int n) { return static_cast<int>(random.next() * n); }

// A Mersenne Twister reseeded from the clock plus a counter, so two reseeds within one clock
// instant never restart the same sequence. The base seed makes a whole run reproducible.
class ClockSeededRandom : public RandomSource {
public:
    // `clockTicks` gives the time used for reseeding (nanoseconds, milliseconds: any fine count).
    ClockSeededRandom(uint64_t baseSeed, std::function<int64_t()> clockTicks)
        : base_(baseSeed), clockTicks_(std::move(clockTicks)), engine_(mix(baseSeed)) {}

    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

    void reseedFromClock() override {
        ++reseeds_;
        engine_.seed(mix(base_ ^ mix(static_cast<uint64_t>(clockTicks_()) + 0x9E3779B97F4A7C15ull * reseeds_)));
    }

private:
    // splitmix64 finaliser: spreads nearby seeds over the whole state.
    static uint64_t mix(uint64_t x) {
        x += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    uint64_t base_;
    std::function<int64_t()> clockTicks_;
    std::mt19937_64 engine_;
    uint64_t reseeds_ = 0;
};

} // namespace qzr
