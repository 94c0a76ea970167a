# Kelpo: `make run` starts the console, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup clean bench

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/kelpo-view

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bench/run

clean:
	rm -rf $(BUILD)
