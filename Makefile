# The project's front door. `make run` and `make test` install what is
# missing, build, and then open the program or run every test.

BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=
RUN_DIR   := $(BUILD)/run
PROGRAM   := $(BUILD)/src/descstat

.PHONY: all deps build test run clean

all: build

deps:
	@tools/install-deps build

build: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The program reads "dann.txt" from its current folder: it runs in a folder
# of its own under the build folder, seeded with the example sample.
run: build
	@if [ ! -x $(PROGRAM) ]; then \
	  echo "The core and its tests are built; the program's windows are not built yet."; \
	  exit 0; \
	fi; \
	mkdir -p $(RUN_DIR); \
	test -f $(RUN_DIR)/dann.txt || cp examples/dann.txt $(RUN_DIR)/dann.txt; \
	cd $(RUN_DIR) && exec $(abspath $(PROGRAM))

clean:
	rm -rf $(BUILD)
