#pragma once

// An object being read from a component stream, whatever its class: the reader sets its
// properties by name, and the caller takes the object out once it knows the class.

#include <memory>
#include <string_view>

#include "config/component_stream.h"

namespace quill {

class StreamedObject {
public:
    virtual ~StreamedObject() = default;
    virtual std::string_view className() const = 0;
    // Through the property's setter; throws QuillError for a name the class does not
    // publish or a value that does not fit.
    virtual void setProperty(std::string_view name, const StreamValue& value) = 0;

    // The object read, when it is of class T; otherwise nullptr.
    template <class T>
    T* as();
    // Takes the object out when it is of class T; otherwise nullptr and nothing changes.
    template <class T>
    std::unique_ptr<T> releaseAs();
};

template <class T>
class StreamedObjectOf final : public StreamedObject {
public:
    StreamedObjectOf(std::string_view className, std::unique_ptr<T> object)
        : className_(className), object_(std::move(object)) {}

    std::string_view className() const override { return className_; }
    void setProperty(std::string_view name, const StreamValue& value) override {
        SetStreamedProperty(*object_, className_, name, value);
    }
    T* get() { return object_.get(); }
    std::unique_ptr<T> release() { return std::move(object_); }

private:
    std::string_view className_;
    std::unique_ptr<T> object_;
};

template <class T>
T* StreamedObject::as() {
    auto* typed = dynamic_cast<StreamedObjectOf<T>*>(this);
    return typed ? typed->get() : nullptr;
}

template <class T>
std::unique_ptr<T> StreamedObject::releaseAs() {
    auto* typed = dynamic_cast<StreamedObjectOf<T>*>(this);
    return typed ? typed->release() : nullptr;
}

}  // namespace quill
