# Two commands set up, build and run everything on a fresh Debian machine:
#   make play   installs what is missing, builds, starts the game
#   make test   installs what is missing, builds, runs every test
#   make shots  runs the tests and keeps the pictures they check, in shots/
PKGS := cmake g++ make pkg-config \
        libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
        nlohmann-json3-dev libssl-dev openssl libcurl4-openssl-dev libzip-dev \
        libgtest-dev libgmock-dev libbenchmark-dev \
        fonts-noto-color-emoji fonts-dejavu-core \
        librsvg2-dev npm
# The emoji pictures' SVGs (Apache-2.0), from the npm registry into the build tree; the build
# takes from it only the pictures the game uses. 1.2.6 draws them as the emoji font does (later
# releases redraw the media buttons, the wheel, the ruler, the abacus...).
NOTO_ICONS_VERSION := 1.2.6
JOBS  ?= $(shell nproc 2>/dev/null || echo 4)
BUILD ?= build
TYPE  ?= RelWithDebInfo
ARGS  ?=
TIMEOUT ?= 120
SHOTS ?= shots
# make shots keeps each picture again as windows of these sizes show it
SHOTS_SIZES ?= 540x960,1400x1990

.PHONY: deps icons configure build play test shots bench asan clean

deps:
	@missing=$$(for p in $(PKGS); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || \
	  { [ $$p = npm ] && command -v npm >/dev/null; } || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:" $$missing; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing Debian packages. Run this once, then try again:"; \
	    echo "  sudo apt-get install" $$missing; exit 1; \
	  fi; \
	fi

# Without the icon set (no network) the game still builds and draws its emoji from the font.
NOTO_DIR := $(BUILD)/npm/node_modules/@iconify-json/noto
icons: deps
	@grep -qs '"version": "$(NOTO_ICONS_VERSION)"' $(NOTO_DIR)/package.json || \
	  npm install --prefix $(BUILD)/npm --no-save --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error \
	    @iconify-json/noto@$(NOTO_ICONS_VERSION) || \
	  echo "warning: couldn't install @iconify-json/noto; emoji will come from the font"

configure: icons
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(TYPE) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/tidyhands $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TIMEOUT)

# The tests draw their pictures in memory and check them; with TIDYHANDS_SCREENS_DIR set they
# also write each one as a PNG.
shots: build
	@mkdir -p $(SHOTS)
	cd $(BUILD) && TIDYHANDS_SCREENS_DIR=$(abspath $(SHOTS)) TIDYHANDS_SCREENS_SIZES=$(SHOTS_SIZES) ctest -j $(JOBS) --timeout $(TIMEOUT)
	@echo "Pictures in $(abspath $(SHOTS))/"

bench: build
	./$(BUILD)/tidyhands_bench

asan:
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	  $(MAKE) test BUILD=build-asan TYPE=Debug CMAKE_ARGS=-DSANITIZE=ON TIMEOUT=600

clean:
	rm -rf build build-asan
