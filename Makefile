# The two commands of the README:
#   make run   - install what is missing, build, start the program
#   make test  - install what is missing, build with sanitizers, run every test headless
SHELL := /bin/bash

PACKAGES := g++ cmake ninja-build make qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
            libbenchmark-dev libmuparser-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev clang fonts-liberation fonts-liberation2 \
            fonts-dejavu-core fonts-dejavu-extra fonts-comfortaa appstream desktop-file-utils poppler-utils \
            locales xvfb xdotool shared-mime-info qt6-translations-l10n
JOBS ?= 2

.PHONY: deps run build test test-build fuzz fuzz-smoke bench scenarios monkey package clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	@# The locales the tests run in, made in the build tree (used through LOCPATH).
	@sh tests/locales.sh build-test/locales

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAREA_TESTS=OFF
	cmake --build build -j $(JOBS) --target areameter scenario-run

run: build
	./build/areameter

test-build: deps
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAREA_SANITIZE=ON
	cmake --build build-test -j $(JOBS)

test: test-build
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz-smoke

# A short run of the formula fuzzer (clang, libFuzzer, ASan + UBSan).
fuzz-smoke: deps
	@if [ -x fuzz/run.sh ]; then fuzz/run.sh smoke; fi

fuzz: deps
	fuzz/run.sh long

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAREA_APP=ON -DAREA_TESTS=OFF -DAREA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do echo "== $$b"; $$b; done
	bench/startup.sh

# The Debian package for classroom computers: build/areameter_<version>_<arch>.deb
package: build
	cd build && cpack -G DEB

# A long random-use run of the whole window on the sanitizer build:
# SEEDS seeds (default 10) of ACTIONS actions (default 10000) from seed FIRST.
monkey: test-build
	tests/monkey/run.sh $(or $(SEEDS),10) $(or $(ACTIONS),10000) $(or $(FIRST),1001)

# Run scenario files given as SCN="a.scn b.scn" (default: all of tests/scenarios).
scenarios: build
	QT_QPA_PLATFORM=offscreen ./build/scenario-run $(or $(SCN),tests/scenarios/*.scn)

clean:
	rm -rf build build-test build-bench build-fuzz
