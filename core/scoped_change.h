// core/scoped_change.h: a variable set for the length of a scope.
// Owns: ScopedChange.
// Uses: nothing.
#pragma once

#include <utility>

namespace kelpo {

// Saves [variable], gives it [value], and puts the saved value back when the scope
// ends, however it ends: a normal exit, an error or a throw unwinding through it.
//     ScopedChange native(interp.running_native, record);
template <typename T> class ScopedChange {
public:
    template <typename U>
    ScopedChange(T& variable, U&& value)
        : variable_(variable)
        , saved_(variable)
    {
        variable_ = std::forward<U>(value);
    }
    ~ScopedChange() { variable_ = saved_; }
    ScopedChange(const ScopedChange&) = delete;
    ScopedChange& operator=(const ScopedChange&) = delete;

    // The value the variable had before the change.
    const T& saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

template <typename T, typename U> ScopedChange(T&, U&&) -> ScopedChange<T>;

} // namespace kelpo
