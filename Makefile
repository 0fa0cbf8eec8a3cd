# Single entry point: `make run` starts the program, `make test` runs every
# test, `make package` builds the Debian package under build/.
# For developers: `make sanitize` runs every test under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-sanitize/).
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SANITIZE_BUILD_DIR ?= build-sanitize

.PHONY: run test build build-tests deps test-deps package sanitize clean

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

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR)
