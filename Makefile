# Single entry point: `make run` starts the program, `make test` runs every
# test, `make package` builds the Debian package under build/.
# For developers: `make sanitize` runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-sanitize/); `make fuzz` runs each
# libFuzzer target for FUZZ_SECONDS (in build-fuzz/, with clang); `make soak`
# runs the random-event soak for SOAK_EVENTS events from SOAK_SEED under the
# same sanitizers (in build-sanitize/).
# `make windows` cross-builds the Windows programs with mingw-w64 and lays
# out the portable folder build-windows/mirute/; `make windows-test` runs
# the tests built for Windows under Wine; `make windows-installer` makes
# the NSIS installer and the zip of the portable folder.
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE_BUILD_DIR ?= build-sanitize
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS   ?= 600
FUZZ_TARGETS   ?=
SOAK_SEED      ?= 20260613
SOAK_EVENTS    ?= 1000000
WINDOWS_DIR    ?= build-windows
# The archive of Qt for Windows, shared by the team beside the checkout;
# scripts/build-qt-windows.sh makes it.
TOOLCHAINS     ?= ../shared/toolchains

.PHONY: run test build build-tests deps test-deps package sanitize soak fuzz-build fuzz clean \
  windows windows-test windows-installer

deps:
	bash scripts/install-deps.sh

test-deps:
	bash scripts/install-deps.sh --test

# The program alone: no test or benchmark library is needed.
build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF -DMIRUTE_BUILD_BENCHMARKS=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

build-tests: test-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON -DMIRUTE_BUILD_BENCHMARKS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/bin/mirute

test: build-tests
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

package: build
	bash scripts/install-package-tools.sh
	cmake --build $(BUILD_DIR) --target package

sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DMIRUTE_SANITIZE=ON \
	  -DBUILD_TESTING=ON -DMIRUTE_BUILD_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	cd $(SANITIZE_BUILD_DIR) && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Builds the soak alone; a failing check stops it with its seed and event.
soak: test-deps
	cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DMIRUTE_SANITIZE=ON \
	  -DBUILD_TESTING=ON -DMIRUTE_BUILD_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD_DIR) --target mirute_soak -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 ./$(SANITIZE_BUILD_DIR)/bin/mirute_soak --seed $(SOAK_SEED) --events $(SOAK_EVENTS)

fuzz-build: deps
	bash scripts/install-fuzz-tools.sh
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DMIRUTE_FUZZ=ON \
	  -DBUILD_TESTING=OFF -DMIRUTE_BUILD_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD_DIR) --target mirute_fuzz -j $(JOBS)

# FUZZ_TARGETS: names from fuzz/corpus/ (all when empty).
fuzz: fuzz-build
	bash fuzz/run.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

windows:
	bash scripts/install-windows-tools.sh
	JOBS=$(JOBS) bash scripts/build-windows.sh $(WINDOWS_DIR) $(TOOLCHAINS)

# The engine's tests, the window tests (on Qt's offscreen platform; Wine
# still wants an X display for a Qt program's own message windows, hence
# the virtual screen), the soak, and the checks against the Linux build
# (the same record files, CSV bytes and workbook, Qt's own dialogs in
# Japanese, and the drill served by mirute.exe to Linux's Chromium on the
# loopback).
windows-test: windows
	bash scripts/install-windows-tools.sh --test
	JOBS=$(JOBS) bash scripts/build-windows.sh $(WINDOWS_DIR) $(TOOLCHAINS) mirute_windows_tests
	cd $(WINDOWS_DIR)/build || exit 1; export WINEPREFIX=$(abspath $(WINDOWS_DIR))/wine; \
	  xvfb-run -a -s '-screen 0 1024x768x24' ctest --output-on-failure -j $(JOBS); status=$$?; \
	  wineserver -k 2>/dev/null; exit $$status
	@if [ ! -x $(BUILD_DIR)/bin/mirute-summary ] || [ ! -x $(BUILD_DIR)/bin/mirute ]; then \
	  bash scripts/install-deps.sh && \
	  cmake -S . -B $(WINDOWS_DIR)/linux -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null && \
	  cmake --build $(WINDOWS_DIR)/linux --target mirute-summary mirute -j $(JOBS); fi
	linux=$$(if [ -x $(BUILD_DIR)/bin/mirute-summary ] && [ -x $(BUILD_DIR)/bin/mirute ]; then \
	  echo $(BUILD_DIR)/bin; else echo $(WINDOWS_DIR)/linux/bin; fi) && \
	bash scripts/windows-compare-summary.sh $$linux/mirute-summary $(WINDOWS_DIR)/mirute && \
	bash scripts/windows-dialog-check.sh $(WINDOWS_DIR)/mirute $(WINDOWS_DIR)/build/bin/toolkit_words_check.exe \
	  $(WINDOWS_DIR)/toolkit-dialog.png && \
	timeout 600 /usr/bin/python3 scripts/windows-serve-check.py $$linux/mirute $(WINDOWS_DIR)/mirute

# Also installs it silently under Wine in a fresh prefix, starts it and
# uninstalls it (packaging/windows/check-installer.sh).
windows-installer: windows
	bash scripts/install-windows-tools.sh --installer
	bash packaging/windows/make-installer.sh $(WINDOWS_DIR)
	bash packaging/windows/check-installer.sh $(WINDOWS_DIR)/mirute-setup-*.exe $(WINDOWS_DIR)/installed.png

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR) $(FUZZ_BUILD_DIR) $(WINDOWS_DIR)
