#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Values of one type by unique name, for data assets to refer to by name (meshes, sprites, clips ...).
/// Entries keep their address for the registry's life, so a resolved reference stays valid; main thread only.
template <class T> class NamedRegistry {
public:
    /// `kind` names the entries in error messages ("mesh", "sprite", "clip").
    explicit NamedRegistry(std::string kind = "entry") : kind(std::move(kind)) {}
    NamedRegistry(const NamedRegistry&) = delete;
    NamedRegistry& operator=(const NamedRegistry&) = delete;

    /// The process-wide registry of T, as templates are process-wide: the module that defines T registers
    /// its values here at start-up (and names the kind once), and assets resolve against it.
    static NamedRegistry& Shared() {
        static NamedRegistry registry;
        return registry;
    }

    /// An existing name gets the new value in place, so pointers handed out earlier see it.
    T& Register(std::string name, T value) {
        auto it = entries.find(name);
        if (it != entries.end()) {
            *it->second = std::move(value);
            return *it->second;
        }
        auto stored = std::make_unique<T>(std::move(value));
        T& ref = *stored;
        entries.emplace(std::move(name), std::move(stored));
        return ref;
    }
    /// nullptr when no entry has that name.
    const T* Find(std::string_view name) const {
        auto it = entries.find(name);
        return it == entries.end() ? nullptr : it->second.get();
    }
    bool Has(std::string_view name) const { return entries.find(name) != entries.end(); }
    /// Byte-wise sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(entries.size());
        for (const auto& entry : entries)
            names.push_back(entry.first);
        return names;
    }
    size_t Size() const { return entries.size(); }
    /// Forgets every entry; pointers handed out dangle afterwards, so only tests call it.
    void Clear() { entries.clear(); }

    const std::string& Kind() const { return kind; }
    void SetKind(std::string value) { kind = std::move(value); }

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> entries;
    std::string kind;
};

} // namespace engine
