// Time to generate one problem at each level, redraws included.
#include <benchmark/benchmark.h>

#include <random>

#include "problems/GenerateProblem.h"

namespace {

class EngineRandom : public mirute::RandomSource {
public:
    void Seed(int seed) override { engine_.seed(static_cast<unsigned>(seed)); }
    double Next() override { return uniform_(engine_); }

private:
    std::mt19937 engine_{20260613u};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// Runs sets of ten questions, storing each quotient as a set would, so the
// no-repeat rule sees a realistic history.
void BM_GenerateProblem(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    EngineRandom random;
    mirute::QuestionTable questions{};
    int q = 1;
    for (auto _ : state) {
        mirute::GeneratedProblem problem = mirute::GenerateProblem(level, q, questions, random);
        benchmark::DoNotOptimize(problem);
        questions[q].RightQuotient = problem.Quotient;
        q = q == 10 ? 1 : q + 1;
    }
}
BENCHMARK(BM_GenerateProblem)->ArgName("level")->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(8)->Arg(9)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
