#pragma once
// Where a call was written, for messages that name their sender ("sent from file:line").
//
// The same two questions std::source_location answers. That one cannot be built by clang 14 on
// this standard library (it needs a builtin clang 14 does not have), and clang builds the
// sanitizer and fuzzing tree; these builtins exist in both compilers and, as default arguments,
// report the line that made the call.
namespace engine {

class CallSite {
public:
    static constexpr CallSite current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        CallSite at;
        at.file_ = file;
        at.line_ = line;
        return at;
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return line_; }

private:
    const char* file_ = "";
    unsigned line_ = 0;
};

}  // namespace engine
