# Thin wrapper over scripts/install-deps and the CMake presets.
.PHONY: deps play test asan-test bench format clean

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug

play: build-release
	./build/release/src/app/makeover

test: build-debug
	ctest --preset debug

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build-release
	./build/release/bench/makeover_bench

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
