# The two commands of the quick start: `make run` and `make test`.
# Both install what is missing, configure and build first.
JOBS ?= $(shell nproc)
DATA_DIR ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/spellspin
SERVER_LISTEN ?= 127.0.0.1:8080

.PHONY: deps run test server build-release build-asan bench package web clean

deps:
	@./scripts/setup-deps.sh

build-release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: build-release
	@./scripts/run-local.sh build/release "$(DATA_DIR)" "$(SERVER_LISTEN)"

server: build-release
	build/release/server/spellspin-server --listen $(SERVER_LISTEN) --db "$(DATA_DIR)/server.sqlite3"

test: build-asan
	ctest --preset asan -j $(JOBS)

# The browser build in build/web/site, from its own configure with the
# emscripten toolchain; `spellspin-server --web build/web/site` serves it.
web: deps
	@JOBS=$(JOBS) ./scripts/build-web.sh

bench: build-release
	@./scripts/run-bench.sh build/release

# build/release/spellspin_<version>_<arch>.deb, from the release build.
package: build-release
	cd build/release && cpack

clean:
	rm -rf build
