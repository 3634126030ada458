#pragma once
#include "engine/base/Decimal.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Quillmarsh::Aislewise {

/// One member of a saved record: its name in the file and where it lives in the record. The member's type in
/// the file follows from its C++ type (SavedKind below), so the schema, the reader and the writer all work from
/// this one line.
template <class Record, class Member> struct SavedField {
    using Type = Member;

    std::string_view Name;
    /// Stored under the compiler-made backing field of a property ("<Name>k__BackingField"); otherwise under
    /// the name itself, as a plain field is.
    bool IsProperty = true;
    Member Record::*Pointer = nullptr;
};

template <class Record, class Member>
constexpr SavedField<Record, Member> Property(std::string_view name, Member Record::*pointer) {
    return {name, true, pointer};
}

template <class Record, class Member>
constexpr SavedField<Record, Member> Field(std::string_view name, Member Record::*pointer) {
    return {name, false, pointer};
}

/// The class a record is stored as: its full name in the file, and whether the file writes it in place inside
/// its holder (a structure) rather than as an object of its own.
struct SavedClass {
    std::string_view Name;
    bool IsValueType = false;
};

/// A record the save file holds: it names its class (`Saved`) and lists its members in the file's order
/// (`SavedFields()`, a tuple of SavedField).
template <class T>
concept SavedRecord = requires {
    { T::Saved } -> std::convertible_to<SavedClass>;
    T::SavedFields();
};

/// How a member's C++ type is stored. A std::optional around a string, a record or a list of records is the
/// one place a null may stand in the file.
enum class SavedKind { Int32, Int64, Single, Boolean, Money, Text, Record, RecordList, IntList, IntSet };

namespace saved {

template <class T> struct Optional : std::false_type { using Inner = T; };
template <class T> struct Optional<std::optional<T>> : std::true_type { using Inner = T; };

template <class T> struct ListOf { using Element = void; };
template <class T> struct ListOf<std::vector<T>> { using Element = T; };

/// The type a member holds once an optional around it is taken off.
template <class M> using Stored = typename Optional<M>::Inner;
template <class M> constexpr bool IsNullable = Optional<M>::value;
/// The record type of a record member or of a list of records.
template <class M>
using Element = std::conditional_t<SavedRecord<Stored<M>>, Stored<M>, typename ListOf<Stored<M>>::Element>;

template <class M> constexpr SavedKind KindOf() {
    using T = Stored<M>;
    if constexpr (std::is_same_v<T, int32_t>)
        return SavedKind::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return SavedKind::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return SavedKind::Single;
    else if constexpr (std::is_same_v<T, bool>)
        return SavedKind::Boolean;
    else if constexpr (std::is_same_v<T, engine::Decimal>)
        return SavedKind::Money;
    else if constexpr (std::is_same_v<T, std::string>)
        return SavedKind::Text;
    else if constexpr (SavedRecord<T>)
        return SavedKind::Record;
    else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
        return SavedKind::IntList;
    else if constexpr (std::is_same_v<T, std::set<int32_t>>)
        return SavedKind::IntSet;
    else {
        static_assert(SavedRecord<typename ListOf<T>::Element>, "a saved member has a type the file can hold");
        return SavedKind::RecordList;
    }
}

/// Calls `visit(field, index)` for each member of the record, in the file's order.
template <SavedRecord R, class Visit> void ForEachField(Visit&& visit) {
    static constexpr auto fields = R::SavedFields();
    [&]<size_t... I>(std::index_sequence<I...>) {
        (visit(std::get<I>(fields), std::integral_constant<size_t, I>{}), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
}

/// Like ForEachField, stopping at the first member for which `visit` returns false; false then.
template <SavedRecord R, class Visit> bool AllFields(Visit&& visit) {
    static constexpr auto fields = R::SavedFields();
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return (visit(std::get<I>(fields), std::integral_constant<size_t, I>{}) && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
}

} // namespace saved

} // namespace Quillmarsh::Aislewise
