/*
 * Numbers objects from 1 with an atomic counter, so threads never share an id.
 */
#include "platform/core/object.h"

#include <atomic>

namespace wt {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId.fetch_add(1)) {}

}  // namespace wt
