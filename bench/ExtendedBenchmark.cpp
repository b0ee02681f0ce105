// The calculation with the native long double and with the portable
// extended type, side by side in one run: each is a module of its own
// (bench/CoreEvaluation.cpp), loaded here, so both arithmetics run in the
// same process on the same builds. The goal: portable ≤ 2 × native.

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using Evaluate = std::int64_t (*)(std::size_t);

Evaluate load(const char* path) {
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) throw std::runtime_error(std::string("cannot load ") + dlerror());
    return reinterpret_cast<Evaluate>(dlsym(module, "vexlo_evaluate_core"));
}

void evaluateWith(benchmark::State& state, const char* module) {
    const Evaluate evaluate = load(module);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(evaluate(i++));
}

}  // namespace

BENCHMARK_CAPTURE(evaluateWith, Native, VEXLO_CORE_NATIVE);
BENCHMARK_CAPTURE(evaluateWith, Portable, VEXLO_CORE_PORTABLE);
