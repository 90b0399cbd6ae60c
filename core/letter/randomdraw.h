#pragma once

#include <optional>
#include <random>

// The draw of one template among the candidates. Normally the generator is
// reseeded from the high-resolution clock before each draw, so two letters
// from the same inputs differ; a fixed seed (command-line tool, tests) makes
// a whole generation repeatable instead.
class RandomDraw
{
public:
    explicit RandomDraw(std::optional<unsigned long long> seed = std::nullopt);

    // Before each draw: from the clock, or nothing with a fixed seed.
    void reseed();

    // A uniformly distributed position 0 <= p < count (count > 0).
    int position(int count);

private:
    std::optional<unsigned long long> m_seed;
    std::mt19937_64 m_engine;
};
