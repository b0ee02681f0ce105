# make run   — install what is missing, build, build the sample data, start the window
# make test  — the same set-up, then every test (plain and sanitizer builds)
# make bench — run the benchmarks and write bench/RESULTS.md
# make load  — 100 000 random window events, the model cross-checked after
#              each (LOAD_STEPS); figures go into the benchmark report
# make fuzz  — build the libFuzzer targets with clang and run each for
#              FUZZ_SECONDS (not part of make test)

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
LOAD_STEPS ?= 100000
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build data run test test-plain test-asan bench load fuzz clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DVEXLO_WERROR=$(if $(CI),ON,OFF)

configure: $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

data: build
	$(BUILD)/tools/vexlo-cli build-data --out $(BUILD)/app/Data

run: data
	@scripts/run-window.sh $(BUILD)

test: test-plain test-asan

test-plain: data
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON \
	  -DVEXLO_BUILD_BENCHMARKS=OFF -DVEXLO_WERROR=$(if $(CI),ON,OFF)

test-asan: $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVEXLO_SANITIZE=ON -DVEXLO_BUILD_FUZZERS=ON -DVEXLO_BUILD_BENCHMARKS=OFF \
	  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link

fuzz: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzzers.sh $(FUZZ_BUILD)

bench: data
	scripts/run-benchmarks.sh $(BUILD)

load: build
	mkdir -p $(BUILD)/bench-results
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/robustness/vexlo-load --steps $(LOAD_STEPS) \
	  --json $(BUILD)/bench-results/load.json

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
