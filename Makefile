# Marlowen: the two commands.
#   make run   installs what is missing, builds optimised and starts the table
#   make test  installs what is missing, builds with the sanitizers and runs the suite

JOBS ?= $(shell nproc)
BUILD_RUN  := build/release
BUILD_TEST := build/test
BUILD_BENCH := build/bench

.PHONY: run test deps build bench format clean

deps:
	@./scripts/install-deps.sh

$(BUILD_RUN)/build.ninja: CMakeLists.txt | deps
	@cmake -S . -B $(BUILD_RUN) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: deps $(BUILD_RUN)/build.ninja
	@cmake --build $(BUILD_RUN) -j $(JOBS) --target marlowen

run: build
	@$(BUILD_RUN)/bin/marlowen

test: deps
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARLOWEN_SANITIZE=ON -DMARLOWEN_WERROR=ON >/dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD_BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARLOWEN_BENCH=ON >/dev/null
	@cmake --build $(BUILD_BENCH) -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
