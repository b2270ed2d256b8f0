# Marlowen: the two commands.
#   make run   installs what is missing, builds optimised and starts the table
#   make test  installs what is missing, builds with the sanitizers and runs the suite
#   make dist  builds optimised and fills build/release/dist/Marlowen, to install from

JOBS ?= $(shell nproc)
BUILD_RUN  := build/release
BUILD_TEST := build/test
BUILD_BENCH := build/bench
BUILD_FUZZ := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test dist deps build bench fuzz format clean

deps:
	@./scripts/install-deps.sh

$(BUILD_RUN)/build.ninja: CMakeLists.txt | deps
	@cmake -S . -B $(BUILD_RUN) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: deps $(BUILD_RUN)/build.ninja
	@cmake --build $(BUILD_RUN) -j $(JOBS) --target marlowen

run: build
	@$(BUILD_RUN)/bin/marlowen

dist: deps $(BUILD_RUN)/build.ninja
	@cmake --build $(BUILD_RUN) -j $(JOBS) --target marlowen_dist

test: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARLOWEN_SANITIZE=ON -DMARLOWEN_WERROR=ON >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@cd $(BUILD_TEST) && ctest --output-on-failure --timeout 900 -j $(JOBS)

# The benchmark programs only (build/bench/bin), not the test suite.
bench:
	@./scripts/install-deps.sh --bench
	@cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARLOWEN_BENCH=ON >/dev/null
	@cmake --build $(BUILD_BENCH) -j $(JOBS) --target marlowen_benchmarks

# Each fuzzer runs FUZZ_SECONDS on the committed corpus (new inputs go to build/fuzz);
# a crash is saved under tests/fuzz/crashes/, which make test replays from then on.
fuzz: deps
	@cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DMARLOWEN_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target game_file_fuzz hot_keys_fuzz commit_record_fuzz host_dispatch_fuzz client_dispatch_fuzz
	@for t in game_file hot_keys commit_record host_dispatch client_dispatch; do \
	  mkdir -p $(BUILD_FUZZ)/corpus/$$t tests/fuzz/crashes/$$t; \
	  $(BUILD_FUZZ)/bin/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=tests/fuzz/crashes/$$t/ \
	    $(BUILD_FUZZ)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
