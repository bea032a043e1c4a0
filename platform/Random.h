#pragma once

#include <cstdint>
#include <ctime>
#include <random>

// Pseudo-random numbers: where a click lands inside its element and the
// small pauses between input events. Each platform has one generator, so a
// run on the virtual desktop replays exactly from its seed.
class Random {
public:
    virtual ~Random() = default;
    // At start-up: a real desktop seeds from the time of day, a virtual one
    // keeps the seed its run was given.
    virtual void SeedAtStart() = 0;
    // In [0, limit); 0 for a limit below 1.
    virtual int Below(int limit) = 0;
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
    void SeedAtStart() override {}
    int Below(int limit) override {
        return limit < 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint32_t>(limit));
    }

protected:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

private:
    std::minstd_rand engine_;
};

class TimeSeededRandom : public SeededRandom {
public:
    void SeedAtStart() override { Seed(static_cast<std::uint32_t>(std::time(nullptr))); }
};
