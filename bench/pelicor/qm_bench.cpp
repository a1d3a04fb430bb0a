// Prime implicants (InitPrime + InitMini) and the cover (PaintMini's choice) of the truth-table
// window's Quine-McCluskey minimiser on 8-, 10- and 12-input tables.
#include "pelicor/core/quine_mccluskey.h"

#include "common/model/random_source.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

using pelicor::QuineMcCluskey;

// state.range(1) is cast to Kind, so the numbers registered in tables follow this order.
enum Kind { AllOnes, Parity, Random, RandomDontCare };

// Only the first 2^n of the 4096 entries (room for 12 inputs) are filled, and the rest stay 0. The
// seed depends only on n, so primes and cover see the same table for the same (n, kind).
std::vector<std::uint8_t> table(int n, Kind kind) {
    std::vector<std::uint8_t> codes(4096, 0);
    corvessa::RandomSource random(12345u + static_cast<unsigned>(n));
    for (int r = 0; r < (1 << n); ++r) {
        switch (kind) {
            case AllOnes:
                codes[static_cast<std::size_t>(r)] = 1;
                break;
            case Parity:
                // Each row holds the parity of its index: r = 5 (101) gives 0, and r = 7 (111)
                // gives 1.
                codes[static_cast<std::size_t>(r)] = std::popcount(static_cast<unsigned>(r)) & 1;
                break;
            case Random:
                codes[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(random.below(2));
                break;
            case RandomDontCare: {
                const int c = random.below(4);  // a quarter don't cares
                // Values 0 and 2 both give 0, 1 gives 1, and 3 stays 3 as a don't care. That is
                // half zeros, a quarter ones and a quarter don't cares.
                codes[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(c == 3 ? 3 : c & 1);
                break;
            }
        }
    }
    return codes;
}

// Each iteration rebuilds the primes on the same object, and the counter reports how many primes
// the last run produced.
void primes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto codes = table(n, static_cast<Kind>(state.range(1)));
    QuineMcCluskey qm;
    for (auto _ : state) {
        qm.initPrime(n, codes);
        qm.initMini();
        benchmark::DoNotOptimize(qm.primes().data());
    }
    state.counters["primes"] = static_cast<double>(qm.primes().size());
}

// The primes are prepared once before the loop, so only chooseCover is timed, called again on the
// same prepared state.
void cover(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto codes = table(n, static_cast<Kind>(state.range(1)));
    QuineMcCluskey qm;
    qm.initPrime(n, codes);
    qm.initMini();
    std::size_t size = 0;
    for (auto _ : state) {
        const auto chart = qm.chooseCover();
        size = chart.choices.size();
        benchmark::DoNotOptimize(chart.choices.data());
    }
    state.counters["cover"] = static_cast<double>(size);
}

// This registers eight argument pairs: all four kinds at 8 inputs, and only the two random kinds
// at 10 and 12.
void tables(benchmark::internal::Benchmark* b) {
    b->ArgNames({"n", "kind"});
    for (int kind : {AllOnes, Parity, Random, RandomDontCare}) b->Args({8, kind});
    for (int n : {10, 12})
        for (int kind : {Random, RandomDontCare}) b->Args({n, kind});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(primes)->Apply(tables);
BENCHMARK(cover)->Apply(tables);
