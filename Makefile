# The project's front door. `make run` and `make test` install what is
# missing, build, and then open the program or run every test; `make deb`
# builds the Debian package, `make install PREFIX=...` installs into a prefix.

BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=
RUN_DIR   := $(BUILD)/run
PROGRAM   := $(BUILD)/src/descstat
PREFIX    ?= /usr/local
# What an install or the package holds: the program and the files of data/.
INSTALLED := descstat descstat_data

.PHONY: all deps package-deps screenreader-deps configure build test run deb install clean bench fuzz check-arm64 check-format

all: build

deps:
	@tools/install-deps build

# The tools that make and check the package (dpkg-shlibdeps, lintian, ...).
package-deps:
	@tools/install-deps package

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The screen-reader test's tools (Orca, speech-dispatcher, openbox, ...).
screenreader-deps:
	@tools/install-deps screenreader

test: package-deps screenreader-deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The program reads "dann.txt" from its current folder: it runs in a folder
# of its own under the build folder, seeded with the example sample. Only the
# program is built, no test.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target descstat
	mkdir -p $(RUN_DIR)
	test -f $(RUN_DIR)/dann.txt || cp examples/dann.txt $(RUN_DIR)/dann.txt
	cd $(RUN_DIR) && exec $(abspath $(PROGRAM))

# $(BUILD)/descstat_<version>_<arch>.deb, for `apt-get install ./...deb`.
deb: package-deps configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cd $(BUILD) && cpack -G DEB

install: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(BUILD) --prefix $(PREFIX)

# Benchmarks (not part of test): an optimised build of their own, then one
# table of figures against the targets (docs/performance.md).
bench:
	@tools/install-deps build bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDESCSTAT_BUILD_BENCH=ON -DDESCSTAT_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bench/run build-bench

clean:
	rm -rf $(BUILD)

# The core and its tests for arm64: built with Debian's cross compiler and
# run under qemu-user, with the same expected values as on x86.
ARM64_BUILD := build-arm64

check-arm64:
	@tools/install-deps build cross
	@test -f $(ARM64_BUILD)/CMakeCache.txt || cmake -S . -B $(ARM64_BUILD) \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/aarch64-linux-gnu.cmake) -DDESCSTAT_CORE_ONLY=ON
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS)

# Fuzzes for FUZZ_SECONDS each, under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang and libFuzzer, core only): first the
# reading of "dann.txt", then the whole core (read, sort, "dann.rez",
# grouping, point lists, moments, texts). New inputs collect in
# $(FUZZ_BUILD)/corpus and $(FUZZ_BUILD)/core-corpus, a failing one in
# $(FUZZ_BUILD)/crash-*; the seeds are the tests' sample files, fuzz/seeds
# and the example sample. The fuzzers work in a scratch folder of their
# own, so every path they are given is absolute.
FUZZ_SECONDS ?= 300
FUZZ_BUILD   := build-fuzz
FUZZER       := $(FUZZ_BUILD)/fuzz/descstat_fuzz_read_sample
CORE_FUZZER  := $(FUZZ_BUILD)/fuzz/descstat_fuzz_core
# The readers on Qt Core, FUZZ_READER_SECONDS each: the command line (each
# input its arguments, split at NUL bytes) and the answers file of --class.
FUZZ_READER_SECONDS ?= 30
COMMAND_LINE_FUZZER := $(FUZZ_BUILD)/fuzz/descstat_fuzz_command_line
ANSWERS_FUZZER      := $(FUZZ_BUILD)/fuzz/descstat_fuzz_answers_csv

fuzz:
	@tools/install-deps build fuzz
	@test -f $(FUZZ_BUILD)/CMakeCache.txt || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDESCSTAT_CORE_ONLY=ON -DDESCSTAT_BUILD_FUZZ=ON \
	  -DDESCSTAT_BUILD_TESTS=OFF -DDESCSTAT_SANITIZE=address,undefined
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target descstat_fuzz_read_sample descstat_fuzz_core \
	  descstat_fuzz_command_line descstat_fuzz_answers_csv
	mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/core-corpus $(FUZZ_BUILD)/command-line-corpus $(FUZZ_BUILD)/answers-corpus
	$(FUZZER) -max_total_time=$(FUZZ_SECONDS) -max_len=12000 -print_final_stats=1 \
	  -dict=$(abspath fuzz/read_sample.dict) -artifact_prefix=$(abspath $(FUZZ_BUILD))/ \
	  $(abspath $(FUZZ_BUILD)/corpus) $(abspath fuzz/seeds) $(abspath tests/core/fixtures)
	$(CORE_FUZZER) -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -print_final_stats=1 \
	  -artifact_prefix=$(abspath $(FUZZ_BUILD))/core- \
	  $(abspath $(FUZZ_BUILD)/core-corpus) $(abspath fuzz/seeds) $(abspath tests/core/fixtures) $(abspath examples)
	$(COMMAND_LINE_FUZZER) -max_total_time=$(FUZZ_READER_SECONDS) -max_len=512 -print_final_stats=1 \
	  -artifact_prefix=$(abspath $(FUZZ_BUILD))/command-line- \
	  $(abspath $(FUZZ_BUILD)/command-line-corpus) $(abspath fuzz/command-line-seeds)
	$(ANSWERS_FUZZER) -max_total_time=$(FUZZ_READER_SECONDS) -max_len=4096 -print_final_stats=1 \
	  -artifact_prefix=$(abspath $(FUZZ_BUILD))/answers- \
	  $(abspath $(FUZZ_BUILD)/answers-corpus) $(abspath fuzz/answers-seeds)

# Every tracked C++ file already laid out as .clang-format says; prints the
# places that are not and fails. `clang-format -i FILE` mends one.
check-format:
	@tools/install-deps format
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
