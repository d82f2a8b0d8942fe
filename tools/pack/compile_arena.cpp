#include "pack/compile_arena.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <lua.hpp>
#include <new>

namespace tavimor::pack {
namespace {

// A script of a few thousand lines compiles in one block; a larger one takes more.
constexpr size_t kBlock = 1 << 20;
// An object larger than this has a block of its own, so that little of a block is left unused.
constexpr size_t kLargest = kBlock / 4;
constexpr size_t kAlignment = alignof(std::max_align_t);

}  // namespace

void CompileArena::Closer::operator()(lua_State* lua) const {
    lua_close(lua);
    if (arena) arena->Empty();
}

CompileArena::~CompileArena() {
    Empty();
    std::free(kept_);
}

CompileArena::State CompileArena::NewState(size_t sourceSize) {
    if (sourceSize > kLargestSource) return State(luaL_newstate(), Closer{nullptr});
    lua_State* const lua = lua_newstate(Allocate, this);
    // Nothing is freed before the close, so a collection would find nothing to give back.
    if (lua) lua_gc(lua, LUA_GCSTOP, 0);
    return State(lua, Closer{this});
}

// Lua's one call for memory: it frees with a new size of 0, and grows or shrinks a block otherwise. Without memory it
// is given nothing, from which it makes its error; nothing may be thrown through it.
void* CompileArena::Allocate(void* arena, void* block, size_t size, size_t newSize) {
    if (newSize == 0) return nullptr;
    if (block && newSize <= size) return block;
    void* const taken = static_cast<CompileArena*>(arena)->Take(newSize);
    if (taken && block) std::memcpy(taken, block, size);
    return taken;
}

void* CompileArena::Take(size_t size) {
    if (size > SIZE_MAX - kAlignment) return nullptr;
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > kLargest) return NewBlock(size);
    if (size > left_) {
        next_ = NewBlock(kBlock);
        left_ = next_ ? kBlock : 0;
        if (!next_) return nullptr;
    }
    void* const taken = next_;
    next_ += size;
    left_ -= size;
    return taken;
}

std::byte* CompileArena::NewBlock(size_t size) {
    if (size == kBlock && !keptInUse_) {
        if (!kept_) kept_ = static_cast<std::byte*>(std::malloc(kBlock));
        keptInUse_ = kept_ != nullptr;
        return kept_;
    }
    auto* const block = static_cast<std::byte*>(std::malloc(size));
    try {
        if (block) others_.push_back(block);
    } catch (const std::bad_alloc&) {
        std::free(block);
        return nullptr;
    }
    return block;
}

void CompileArena::Empty() {
    for (std::byte* block : others_) std::free(block);
    others_.clear();
    keptInUse_ = false;
    next_ = nullptr;
    left_ = 0;
}

}  // namespace tavimor::pack
