#pragma once

namespace mirute {

// The program's single source of uniform numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(int seed) = 0;
    virtual double Next() = 0;
};

// U(n): a uniform whole number from 0 to n - 1.
inline int UniformWhole(RandomSource& random, int n)
{
    int value = static_cast<int>(n * random.Next());
    return value < n ? value : n - 1;  // guards a source that rounds up to 1.0
}

}  // namespace mirute
