# The two commands of the README: `make run` and `make test`. Both install what is missing first:
# `make run` only what the game needs, and builds only the game and its folder (the tests are
# configured only where GoogleTest is installed);
# `make test` the test tools and services too, and builds everything, the tests included.
# `make fuzz` runs the fuzz harnesses for FUZZ_SECONDS each, all at once.
# Below them `make install` (PREFIX, DESTDIR), `make uninstall` and `make package` (a Debian
# package in PKG_BUILD).
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# `make bench`: the fast search's limit per level, levels at once, and an earlier solver to compare.
ANY_SECONDS ?= 10
ANY_JOBS   ?= 5
OLD_SOLVER ?=
PKG_BUILD  ?= build-package
RELEASE_BUILD ?= build-release
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# What is installed or packaged is built without the tests and with the release flags, hardened
# as distributions build programs.
PKG_FLAGS   = -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
              -DCMAKE_CXX_FLAGS='-D_FORTIFY_SOURCE=2 -fstack-protector-strong' \
              -DCMAKE_EXE_LINKER_FLAGS='-Wl,-z,relro,-z,now'

.PHONY: deps test-deps build run test bench fuzz install uninstall package clean

deps:
	@tools/install-deps.sh

test-deps:
	@tools/install-deps.sh test

build: test-deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target game
	@cd $(BUILD)/game && ./scrubbix

test: test-deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DBUILD_TESTING=ON -DSCRUBBIX_WERROR=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_FLAGS) -DSCRUBBIX_WERROR=ON -DSCRUBBIX_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@# What install and package build, with their flags, once with warnings as errors.
	@cmake -S . -B $(RELEASE_BUILD) $(PKG_FLAGS) -DSCRUBBIX_WERROR=ON >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)
	@tools/test-services.sh sh -c 'ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) && \
	  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)'

bench: test-deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCRUBBIX_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@tools/test-services.sh sh -c 'for b in $(BENCH_BUILD)/bench/bench_*; do "$$b"; done'
	@# The fast search's share solved in time on our own sets (the hard-feature levels and three
	@# generated 20 × 20 sets of 10, 15 and 20 pieces, made from fixed seeds) and on LEVEL_SETS,
	@# the earlier solver beside this one when OLD_SOLVER names it.
	@bench/solver/levelgen-sets.sh $(BENCH_BUILD)/tools/levelgen/levelgen $(BENCH_BUILD)/level-sets
	@OLD_SOLVER='$(OLD_SOLVER)' bench/solver/any-sets.sh $(BENCH_BUILD)/tools/solver/solver $(ANY_SECONDS) $(ANY_JOBS) \
	  bench/solver/hard-features.txt $(BENCH_BUILD)/level-sets/rooms20x20p10.txt \
	  $(BENCH_BUILD)/level-sets/rooms20x20p15.txt $(BENCH_BUILD)/level-sets/rooms20x20p20.txt $(LEVEL_SETS)
	@# The shortest search on 20 × 20 rooms of 10 pieces: the share proven within 1, 10 and 60 s.
	@SEARCH=shortest OLD_SOLVER='$(OLD_SOLVER)' bench/solver/any-sets.sh $(BENCH_BUILD)/tools/solver/solver 60 $(ANY_JOBS) \
	  $(BENCH_BUILD)/level-sets/shortest20x20p10.txt

# Its own build with clang and libFuzzer; only this target needs them.
fuzz: deps
	@tools/install-deps.sh fuzz
	@cmake -S tests/fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

install: deps
	@cmake -S . -B $(PKG_BUILD) $(PKG_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX) -DSCRUBBIX_INSTALL_BINDIR=bin >/dev/null
	@cmake --build $(PKG_BUILD) -j $(JOBS)
	@cmake --install $(PKG_BUILD)

# Removes what the last `make install` put in place (its manifest in PKG_BUILD); same DESTDIR.
uninstall:
	@cmake --build $(PKG_BUILD) --target uninstall

package: deps
	@tools/install-deps.sh package
	@cmake -S . -B $(PKG_BUILD) $(PKG_FLAGS) -DSCRUBBIX_INSTALL_BINDIR=games >/dev/null
	@cmake --build $(PKG_BUILD) -j $(JOBS)
	@cd $(PKG_BUILD) && cpack -G DEB >/dev/null
	@ls -1 $(PKG_BUILD)/scrubbix_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PKG_BUILD) $(RELEASE_BUILD)
