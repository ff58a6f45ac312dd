# Fuzzers for the completion word rules, the word-list reader and the script writers.
csedit_fuzzer(fuzz_word_rules ${SRC}/core/completion/word_rules.cpp)
csedit_fuzzer(fuzz_word_list ${SRC}/core/completion/word_list.cpp ${SRC}/core/files/text_format.cpp
              ${SRC}/platform/file_io_posix.cpp ${SRC}/platform/path_parts.cpp ${SRC}/core/program/errors.cpp)
csedit_fuzzer(fuzz_scripts ${SRC}/core/toolchain/scripts.cpp ${SRC}/core/toolchain/command_lines.cpp
              ${SRC}/platform/path_parts.cpp ${SRC}/core/program/program_state.cpp)
