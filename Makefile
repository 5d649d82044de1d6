# Thin wrapper over scripts/install-deps and the CMake presets.
.PHONY: deps play test asan-test tidy fuzz bench bench-engine demo format format-check clean web web-serve web-test

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug

# The game alone, without tests and benchmarks, installed as it ships (the stripped executable
# with its content beside it) into build/play/installed.
build-play: deps
	cmake --preset play
	cmake --build --preset play
	cmake --install build/play --prefix build/play/installed --strip

# Plays the installed game. PLAY_ARGS passes flags to the game, e.g.
# make play PLAY_ARGS="--scene 3".
PLAY_ARGS ?=
play: build-play
	./build/play/installed/makeover $(PLAY_ARGS)

test: build-debug
	ctest --preset debug

# The sanitizers' build uses the debug build's content (the same sources make the same files).
asan-test: deps
	cmake --preset debug
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# clang-tidy over the files changed since the last whole-tree check (scripts/tidy; TIDY_ARGS=--all
# for every file).
TIDY_ARGS ?=
tidy: deps
	scripts/tidy $(TIDY_ARGS)

# The libFuzzer harnesses (fuzz/), side by side, FUZZ_SECONDS each (default 600).
FUZZ_SECONDS ?= 600
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run

# Every speed and memory goal with its figure and its floor (docs/PERFORMANCE.md).
bench: build-release
	bench/run-goals build/release

# The engine's own micro-benchmarks.
bench-engine: build-release
	./build/release/bench/makeover_bench

# Autoplay plays every model headless, a picture at every finished step; then each model's
# start and finished look, and a contact sheet of the ten at the start and at the end.
demo: build-release
	scripts/demo-shots build/release build/demo

# The game for the browser (build/web/page), with Debian's emscripten and the libraries
# scripts/build-web-libs builds once into MAKEOVER_WEB_CACHE (default ~/.cache/makeover-web);
# the build is configured afresh when their prefix changes. The content comes from the native
# build of WEB_NATIVE_PRESET, its pictures at WEB_ART_SCALE of their size (scripts/web-content);
# scripts/web-page puts the game, its content packs and the page's own files together under
# names that change with their bytes.
WEB_NATIVE_PRESET ?= play
WEB_ART_SCALE ?= 0.55
web:
	@scripts/install-deps --web
	cmake --preset $(WEB_NATIVE_PRESET)
	cmake --build --preset $(WEB_NATIVE_PRESET) --target makeover_built_content makeover_copied_content
	scripts/web-content build/$(WEB_NATIVE_PRESET)/content build/web/content build/web/pictures $(WEB_ART_SCALE)
	prefix=$$(scripts/build-web-libs --prefix) && \
	  fresh=$$(grep -qx "CMAKE_PREFIX_PATH:[A-Z]*=$$prefix" build/web/CMakeCache.txt 2>/dev/null || echo --fresh) && \
	  cmake --preset web $$fresh -DCMAKE_PREFIX_PATH=$$prefix -DCMAKE_FIND_ROOT_PATH=$$prefix
	cmake --build --preset web
	scripts/web-page build/web/game build/web/content web build/$(WEB_NATIVE_PRESET)/content-work/art \
	  build/web/page
	@scripts/web-size build/web/page

# Serves the page on port WEB_PORT of every interface: this machine and phones on its network.
WEB_PORT ?= 8080
web-serve: web
	scripts/web-serve build/web/page $(WEB_PORT)

# The page in headless Chromium, its frames compared with the native game's.
web-test: web
	cmake --build --preset $(WEB_NATIVE_PRESET) --target makeover
	node tests/web/browser_test.mjs build/web/page build/$(WEB_NATIVE_PRESET)/src/app/makeover

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
