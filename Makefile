# The two commands of the quick start: `make run` and `make test`.
# Each installs what it is missing, configures and builds first.
JOBS ?= $(shell nproc)
DATA_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/spellspin
SERVER_LISTEN ?= 127.0.0.1:8080

.PHONY: deps run test server build-run build-release build-asan bench package web clean

deps:
	@./scripts/setup-deps.sh

# The programs alone, with what building and playing need: no test, no
# benchmark, no test server or browser.
build-run:
	@./scripts/setup-deps.sh run
	cmake --preset run >/dev/null
	cmake --build --preset run -j $(JOBS)

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: build-run
	@./scripts/run-local.sh build/run "$(DATA_DIR)" "$(SERVER_LISTEN)"

server: build-run
	build/run/server/spellspin-server --listen $(SERVER_LISTEN) --db "$(DATA_DIR)/server.sqlite3"

test: build-asan
	ctest --preset asan -j $(JOBS)

# The browser build in build/web/site, from its own configure with the
# emscripten toolchain; `spellspin-server --web build/web/site` serves it.
web: deps
	@JOBS=$(JOBS) ./scripts/build-web.sh

bench: build-release
	@./scripts/run-bench.sh build/release

# build/package/spellspin*_<version>_<arch>.deb: the packages' own build,
# hardened, with nothing but what building needs installed.
package:
	@./scripts/setup-deps.sh build
	cmake --preset package >/dev/null
	cmake --build --preset package -j $(JOBS)
	cd build/package && cpack

clean:
	rm -rf build
