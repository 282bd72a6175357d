# The two set-up commands: `make run` builds and starts the game,
# `make test` builds and passes every test. Both install what is missing.
JOBS ?= $(shell nproc)
CTEST = ctest --output-on-failure -j $(JOBS) --timeout 300

.PHONY: all deps build run test test-asan test-tsan test-libcxx test-arm64 soak fuzz bench clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build build -j $(JOBS)

# Only the game and its pack: the tests and the JNI library are built by `make test`.
run: deps
	cmake --preset default >/dev/null
	cmake --build build -j $(JOBS) --target zenthora
	./build/zenthora

test: build
	$(CTEST) --test-dir build
	$(MAKE) test-libcxx
	$(MAKE) test-asan
	$(MAKE) test-tsan
	$(MAKE) soak MINUTES=1 SEED=1

# The suites that compare hundreds of frames drawn by the GL driver with frames drawn
# another way by the same build, pixel for pixel. They run in the plain build and
# under ASan; built unoptimised or under ThreadSanitizer they cost most of the time
# and find nothing a build's other tests do not (they compare the build with itself).
PIXEL_SUITES = DamageRender|BandsMissingTheBox|SamePictures|Es2Pictures

# The whole suite built with clang and libc++, the C++ library of the Android NDK,
# unoptimised so that it builds quickly: GoogleTest is compiled from its sources, the
# benchmark programs are left out, and so are the pixel suites (above).
test-libcxx: deps
	cmake --preset libcxx >/dev/null
	cmake --build build-libcxx -j $(JOBS)
	$(CTEST) --test-dir build-libcxx -E '$(PIXEL_SUITES)'

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer. Leak checks
# stay on except for the tests labelled gl, the few that load the GL driver (listed in
# tests/CMakeLists.txt; scripts that draw), whose leaks LeakSanitizer can only attribute
# to unloaded modules; use-after-free and overflows are caught everywhere.
test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 $(CTEST) --test-dir build-asan -LE 'nosan|gl'
	ASAN_OPTIONS=detect_leaks=0 $(CTEST) --test-dir build-asan -L gl -LE nosan

# The whole suite under ThreadSanitizer (host callbacks from other threads, the
# GL suites) but the pixel suites, which draw on one thread of ours and took nearly
# half of its time on two cores. The suppressions cover only the GL driver's own threads.
TSAN_OPTIONS = halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan/gl_driver.supp
test-tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build build-tsan -j $(JOBS)
	TSAN_OPTIONS="$(TSAN_OPTIONS)" $(CTEST) --test-dir build-tsan -LE nosan -E '$(PIXEL_SUITES)'

# The whole tree cross-built for arm64 (Debian's aarch64 compiler against a sysroot of
# arm64 packages in build-arm64/, the machine's own dpkg left as it is), every test but
# the GL ones under qemu-aarch64, then seeded soak scripts (SEEDS, default 1,2,3,4,5)
# played here and on arm64 with their traces compared byte for byte. Not part of `make test`.
test-arm64: deps
	SEEDS=$(SEEDS) tools/arm64/test.sh build-arm64 $(JOBS)

# Seeded random play of every screen under ASan and UBSan: MINUTES simulated
# minutes per screen, in runs of one minute spread over the cores. SEED repeats a soak.
MINUTES ?= 10
soak: deps
	cmake --preset asan >/dev/null
	cmake --build build-asan -j $(JOBS) --target zen_soak_player
	python3 tools/soak/soak.py --binary build-asan/tools/soak/zen_soak_player --minutes $(MINUTES) \
	  --jobs $(JOBS) --keep build-asan/soak-failures $(if $(SEED),--seed $(SEED))

# libFuzzer on the readers of outside input: SECONDS of fuzzing per target, from
# the seed corpus in tests/fuzz/corpus (new finds are kept in build-fuzz/corpus).
SECONDS ?= 60
fuzz:
	@tools/install-deps.sh fuzz
	cmake --preset fuzz >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	tests/fuzz/run.sh build-fuzz $(SECONDS) $(JOBS)

# Engine logic per frame, then sprite frames side by side with the raw SDL2 and
# SFML peer programs (built from their sources, see bench/side_by_side.py) on all
# cores and pinned to two, then the frame report of every screen, likewise, and
# the time to the first frame against the raw SDL program.
BENCH_CPUS ?= 0,1
bench: build
	./build/tests/bench/engine_bench
	python3 bench/side_by_side.py sprites
	python3 bench/side_by_side.py sprites --cpus $(BENCH_CPUS)
	python3 bench/side_by_side.py screens
	python3 bench/side_by_side.py screens --cpus $(BENCH_CPUS)
	python3 bench/side_by_side.py startup

clean:
	rm -rf build build-asan build-tsan build-libcxx build-fuzz build-arm64
