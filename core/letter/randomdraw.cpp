/*
 * Picks template positions with a 64-bit Mersenne Twister; a fixed seed keeps draws repeatable,
 * otherwise reseed restarts the engine from the clock.
 */
#include "core/letter/randomdraw.h"

#include <chrono>

RandomDraw::RandomDraw(std::optional<unsigned long long> seed)
    : m_seed(seed), m_engine(seed.value_or(0))
{
}

void RandomDraw::reseed()
{
    if (m_seed)
        return;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<unsigned long long>(ticks));
}

int RandomDraw::position(int count)
{
    // Inclusive bounds: count 3 yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(0, count - 1);
    return distribution(m_engine);
}
