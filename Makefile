# The two set-up commands: `make run` builds and starts the game,
# `make test` builds and passes every test. Both install what is missing.
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 300

.PHONY: all deps build run test test-asan test-tsan bench clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build build -j $(JOBS)

run: build
	./build/zenthora

test: build
	$(CTEST) --test-dir build
	$(MAKE) test-asan
	$(MAKE) test-tsan

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer. Leak checks
# stay on except for the tests labelled gl, the few that load the GL driver (listed in
# tests/CMakeLists.txt; scripts that draw), whose leaks LeakSanitizer can only attribute
# to unloaded modules; use-after-free and overflows are caught everywhere.
test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 $(CTEST) --test-dir build-asan -LE 'nosan|gl'
	ASAN_OPTIONS=detect_leaks=0 $(CTEST) --test-dir build-asan -L gl -LE nosan

# Host callbacks from other threads under ThreadSanitizer.
test-tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build build-tsan -j $(JOBS)
	$(CTEST) --test-dir build-tsan -L tsan

bench: build
	./build/tests/bench/engine_bench

clean:
	rm -rf build build-asan build-tsan
