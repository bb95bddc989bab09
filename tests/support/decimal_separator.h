#pragma once
// Sets the user's decimal separator for the life of the object and puts back
// the one before, also when a failed assertion leaves the test early, so
// that no other test runs under a separator it did not ask for.

#include "app/number_text.h"

namespace bravik::testing {

class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator) : previous_(LocaleDecimalSeparator()) {
        SetLocaleDecimalSeparator(separator);
    }
    ~ScopedDecimalSeparator() { SetLocaleDecimalSeparator(previous_); }
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

}  // namespace bravik::testing
