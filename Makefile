# Single entry point: `make run` starts the program, `make test` runs every
# test, `make package` builds the Debian package under build/.
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build build-tests deps test-deps package clean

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

clean:
	rm -rf $(BUILD_DIR)
