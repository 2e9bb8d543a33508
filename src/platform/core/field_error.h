#pragma once
#include <stdexcept>
#include <string>

namespace wt {

// A bad field value in scene data; the loader adds file, object and field.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wt
