# Fuzzers for the completion word rules, the word-list reader and the script writers.
csedit_fuzzer(fuzz_word_rules ${SRC}/ui/completion/word_rules.cpp)
csedit_fuzzer(fuzz_word_list ${SRC}/ui/completion/word_list.cpp ${SRC}/files/text_format.cpp
              ${SRC}/platform/file_io_posix.cpp ${SRC}/platform/path_parts.cpp ${SRC}/app/errors.cpp)
csedit_fuzzer(fuzz_scripts ${SRC}/build/scripts.cpp ${SRC}/build/command_lines.cpp
              ${SRC}/platform/path_parts.cpp ${SRC}/app/program_state.cpp)
