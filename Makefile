# make play: install what is missing, build a release build and run the game.
# make test: install what is missing, build with AddressSanitizer and UBSan, run every test.
# make test-unit: the same build, only the fast in-process cases (ctest label "unit").
JOBS ?= $(shell nproc)
ARGS ?=

# ctest in the sanitised build, with the sanitisers' reporting as the tests expect it.
CTEST = cd build/asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --output-on-failure -j $(JOBS)

.PHONY: play test test-unit deps release asan bench clean

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHIDEAWAY_TESTS=OFF
	cmake --build build/release -j $(JOBS)

play: release
	build/release/hideaway $(ARGS)

asan: deps
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DHIDEAWAY_SANITIZE=ON -DHIDEAWAY_BENCH=OFF -DHIDEAWAY_SHARED_LAYERS=ON
	cmake --build build/asan -j $(JOBS)

test: asan
	$(CTEST)

test-unit: asan
	$(CTEST) -L unit

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DHIDEAWAY_TESTS=OFF -DHIDEAWAY_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/hideaway_bench

clean:
	rm -rf build
