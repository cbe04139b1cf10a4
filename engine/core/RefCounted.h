#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Base of every engine object that is shared by reference counting.
// Objects start with a count of zero; the first Ptr that takes them makes it one.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() { ++refs_; }
    void release()
    {
        if (--refs_ == 0) delete this;
    }
    int referenceCount() const { return refs_; }

private:
    int refs_ = 0;
};

// Owning smart pointer for RefCounted objects. A raw pointer to an object that is
// already owned elsewhere can be turned into a Ptr at any time (intrusive count).
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p)
    {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : p_(o.p_)
    {
        if (p_) p_->retain();
    }
    Ptr(Ptr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    Ptr(const Ptr<U>& o) : p_(o.get())
    {
        if (p_) p_->retain();
    }
    ~Ptr()
    {
        if (p_) p_->release();
    }

    Ptr& operator=(Ptr o) noexcept
    {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { *this = Ptr(); }

private:
    T* p_ = nullptr;
};

// Two-phase construction: allocate, then run init(args...). Returns null when init fails.
template <class T, class... Args>
Ptr<T> makeObject(Args&&... args)
{
    Ptr<T> p(new T());
    if (!p->init(std::forward<Args>(args)...)) return nullptr;
    return p;
}

template <class T, class U>
Ptr<T> ptrCast(const Ptr<U>& p)
{
    return Ptr<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace engine
