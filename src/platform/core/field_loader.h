#pragma once
// What a field needs from whoever is filling it from data: object paths and
// assets resolved, or a FieldError thrown.
#include "platform/core/field_error.h"

#include <functional>
#include <memory>
#include <string>

namespace wt {

class GameObject;
class Object;

class FieldLoader {
public:
    virtual ~FieldLoader() = default;
    // The object at `path`; throws FieldError when there is none.
    virtual GameObject* ResolveObject(const std::string& path) = 0;
};

// Maps an object or component of a template to its clone (itself when outside the template).
using RefRemapper = std::function<Object*(Object*)>;

}  // namespace wt
