# make run        — install what is missing, build, and start the editor from build/dist/
# make test       — install what is missing, build, and run every test headless
# make test-asan  — the same in build-asan/, under AddressSanitizer and UndefinedBehaviorSanitizer
# make fuzz       — build the fuzz targets in build-fuzz/ (clang) and run each for FUZZ_SECONDS
# make fuzz-regression — each fuzz target over its seeds and kept inputs, then FUZZ_REGRESSION_SECONDS
# make bench      — build and run the timing programs in bench/
# make package    — build the Debian package of the kit (build/vornik-fps_*.deb)
BUILD_DIR := build
ASAN_DIR := build-asan
FUZZ_DIR := build-fuzz
JOBS := $(shell nproc)
FUZZ_SECONDS := 60
FUZZ_REGRESSION_SECONDS := 10
LSAN_SUPPRESSIONS := $(CURDIR)/tests/sanitizers/lsan.supp

.PHONY: all setup configure build run test test-asan fuzz-build fuzz fuzz-regression bench package clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake -S . -B $(BUILD_DIR) -G Ninja; fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR)/dist && ./VornikFPS

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	@if [ ! -f $(ASAN_DIR)/build.ninja ]; then \
	  cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORNIK_SANITIZE=ON; fi
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS) UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

fuzz-build: setup
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNIK_FUZZ=ON; fi
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target vornik_fuzz

fuzz: fuzz-build
	@scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

fuzz-regression: fuzz-build
	@scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_REGRESSION_SECONDS) regression

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

package: build
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
