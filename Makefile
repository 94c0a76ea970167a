# Kelpo: `make run` starts the console, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build configure setup clean bench test-asan fuzz fuzz-corpus check install

setup:
	@scripts/setup.sh

# The inner builds must not print "Entering directory" lines: they do when they inherit
# this make's flags.
CMAKE_BUILD = MAKEFLAGS=--no-print-directory cmake --build $(BUILD) -j $(JOBS)
PREFIX ?= /usr/local

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@$(CMAKE_BUILD)

# The console needs the executable alone, built quietly.
run: configure
	@$(CMAKE_BUILD) --target kelpo-view > /dev/null
	@$(BUILD)/kelpo-view

# kelpo-view on the PATH: $(PREFIX)/bin (sudo when the prefix is not yours).
install: configure
	@$(CMAKE_BUILD) --target kelpo-view > /dev/null
	install -D -m 755 $(BUILD)/kelpo-view $(DESTDIR)$(PREFIX)/bin/kelpo-view

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The layers (an include may only point down) and the format of every C++ file.
check: setup
	@scripts/check_layers.sh
	@scripts/check_format.sh

bench: build
	@bench/run

# Checked builds with clang, each in a folder of its own. test-asan runs every test under
# AddressSanitizer and UndefinedBehaviorSanitizer; fuzz runs each fuzz target for
# FUZZ_SECONDS (docs/reliability.md).
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30

test-asan: setup
	@CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DKELPO_SANITIZE=ON > /dev/null
	@MAKEFLAGS=--no-print-directory cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

fuzz: setup
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DKELPO_FUZZ=ON > /dev/null
	@MAKEFLAGS=--no-print-directory cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Merges what the fuzzers found into the seed corpus kept in the repository, keeping
# only inputs that reach new code (docs/reliability.md).
fuzz-corpus:
	@fuzz/merge_corpus.sh $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD)
