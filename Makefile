# Thin wrapper over scripts/install-deps and the CMake presets.
.PHONY: deps play test asan-test bench demo format clean

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug

# PLAY_ARGS passes flags to the game, e.g. make play PLAY_ARGS="--scene 3".
PLAY_ARGS ?=
play: build-release
	./build/release/src/app/makeover $(PLAY_ARGS)

test: build-debug
	ctest --preset debug

asan-test: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build-release
	./build/release/bench/makeover_bench
	./build/release/bench/sdl/makeover_sdl_bench

# Autoplay plays every model headless, a picture at every finished step; then each model's
# start and finished look, and a contact sheet of the ten at the start and at the end.
demo: build-release
	scripts/demo-shots build/release build/demo

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
