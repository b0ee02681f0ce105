# make run   — install what is missing, build, build the sample data, start the window
# make test  — the same set-up, then every test (plain and sanitizer builds)
# make install PREFIX=DIR — install the program (default /usr/local)
# make package — build the Debian package with CPack
# make bench — run the benchmarks and write bench/RESULTS.md
# make load  — 100 000 random window events, the model cross-checked after
#              each (LOAD_STEPS); figures go into the benchmark report
# make test-arm64 — the calculation core built for arm64 and run under
#              qemu-user, its figures compared with x86-64's (also in make test)
# make fuzz  — build the libFuzzer targets with clang and run each for
#              FUZZ_SECONDS (not part of make test)
# make wasm-core — the model core built with Debian's emscripten into
#              $(WASM_BUILD)/wasm (vexlo-core.mjs/.wasm, vexlo-core-api.mjs);
#              make test-wasm runs its tests against vexlo-cli (also in make
#              test); make bench-wasm times its evaluation against native
# make web   — the static web page in $(BUILD)/web; make web-serve serves it
#              on localhost (WEB_PORT); make test-web-page runs its browser
#              tests in Debian's chromium with a stand-in core, make
#              test-web-core on the real core against vexlo-cli (both also
#              in make test)

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
LOAD_STEPS ?= 100000
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build data run installable install package test test-plain test-asan test-arm64 bench load fuzz clean \
  wasm-core test-wasm bench-wasm web-deps web web-serve web-screenshots test-web-page test-web-core bench-web

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DVEXLO_WERROR=$(if $(CI),ON,OFF)

configure: $(BUILD)/CMakeCache.txt

# Everything: the program, the tool, the sample Data tree, tests, benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# What running needs and nothing more: the program, the tool and the sample
# Data tree, which is written again only when its sources have changed.
data: configure
	cmake --build $(BUILD) -j $(JOBS) --target vexlo-sim vexlo-cli data-tree

run: data
	@scripts/run-window.sh $(BUILD)

# What an installation holds: the above, and the icons.
installable: configure
	cmake --build $(BUILD) -j $(JOBS) --target vexlo-sim vexlo-cli data-tree icons

install: installable
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, $(BUILD)/vexlo-sim_VERSION_ARCH.deb.
package: installable
	cd $(BUILD) && cpack -G DEB

test: test-plain test-asan test-arm64 test-wasm test-web-page test-web-core

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON \
	  -DVEXLO_BUILD_BENCHMARKS=OFF -DVEXLO_WERROR=$(if $(CI),ON,OFF)

test-arm64: configure
	scripts/test-arm64.sh $(BUILD)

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

bench: build
	scripts/run-benchmarks.sh $(BUILD)

load: build
	mkdir -p $(BUILD)/bench-results
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/robustness/vexlo-load --steps $(LOAD_STEPS) \
	  --json $(BUILD)/bench-results/load.json

# The model core in WebAssembly: the same CMake libraries, core only, built by
# Debian's emscripten (installed when missing).
WASM_BUILD ?= build-wasm

wasm-core:
	JOBS=$(JOBS) scripts/build-wasm-core.sh $(WASM_BUILD)

# The core's Node tests: figures, codes, the optimizer and a damaged bundle
# against vexlo-cli of the plain build.
test-wasm: wasm-core data
	scripts/test-wasm.sh $(BUILD) $(WASM_BUILD)

# The core's evaluation in Node against the native portable build's, in one
# run (build/bench-results/wasm-core.json).
bench-wasm: wasm-core build
	mkdir -p $(BUILD)/bench-results
	scripts/bench-wasm.sh $(BUILD) $(WASM_BUILD) $(BUILD)/bench-results/wasm-core.json

# The web page: npm's locked packages, Debian's chromium for its tests.
WEB_PORT ?= 8080
WEB_NODE_MODULES := web/node_modules/.package-lock.json

$(WEB_NODE_MODULES): web/package.json web/package-lock.json
	scripts/install-deps.sh --web
	cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund

web-deps: $(WEB_NODE_MODULES)

# The site: the page, the WebAssembly core (make wasm-core, in WASM_BUILD),
# the data bundle of the sample Data tree and its pictures.
WEB_BUNDLE := $(BUILD)/web-data.vxb
# The README's optimizer example, opened from its code by the benchmark and
# the pictures.
WEB_EXAMPLE = $$($(abspath $(BUILD))/tools/vexlo-cli code --hero 74 --level 25 --items 51,125,125,125,125,125 \
  --data $(abspath $(BUILD))/app/Data)

web: web-deps data wasm-core
	$(BUILD)/tools/vexlo-cli export-bundle --data $(BUILD)/app/Data --out $(WEB_BUNDLE)
	node web/scripts/build.mjs --out $(BUILD)/web --core $(WASM_BUILD)/wasm --bundle $(WEB_BUNDLE) \
	  --pictures $(BUILD)/app/Data

web-serve: web
	node web/scripts/serve.mjs $(BUILD)/web $(WEB_PORT)

# The README's pictures of the page (docs/web-*.png).
web-screenshots: web
	cd web && node scripts/screenshots.mjs $(abspath $(BUILD))/web $(CURDIR)/docs "$(WEB_EXAMPLE)"

# The page's speed in headless chromium: first figures, a click, the
# optimizer's example, the transfer (build/bench-results/web.json).
bench-web: web
	mkdir -p $(BUILD)/bench-results
	cd web && START_CODE="$(WEB_EXAMPLE)" OPTIMIZE='{"budget":6000,"goal":"dps"}' \
	  node scripts/bench.mjs $(abspath $(BUILD))/web $(abspath $(BUILD))/bench-results/web.json

# The page's own behaviour (layout, languages, messages, commands) with a
# stand-in for the core, in Debian's chromium.
test-web-page: web-deps
	cd web && BUILD=$(abspath $(BUILD)) npx playwright test --project=page

# The page on the real core in build/web: figures, codes, the optimizer, the
# layout and the English labels against vexlo-cli and the sample data.
test-web-core: web
	cd web && BUILD=$(abspath $(BUILD)) npx playwright test --project=core

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WASM_BUILD)
