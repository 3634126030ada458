/*
 * Parses a binary remoting stream in one forward pass and then links its references. Run sizes the
 * tables, ReadStream checks the header and loops over the top-level records, and ReadObject sends
 * each object record to a method that adds an object to the graph and fills it, recursing through
 * ReadValueRecord for objects written in place. Ids are registered as objects appear, while a
 * reference keeps its raw id until Resolve runs after the end record. Each step returns false on
 * failure, with the reason left in the cursor, and the first failure ends the read.
 */
#include "engine/serial/NrbfReader.h"

#include "engine/serial/NrbfCursor.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace engine::nrbf {
namespace {

// Holds the state of a single read. Run moves the graph out, so an instance serves once, and it
// keeps references to the options, which must outlive it.
class StreamReader {
public:
    StreamReader(std::span<const uint8_t> bytes, const ReadOptions& options)
        : in(bytes), options(options), limits(options.Limits) {}

    // For a stream of 16,000 bytes this reserves 1,000 objects, 1,001 id slots (slot 0 stays
    // unused) and a block for 1,000 values. From 4 MiB on, the block stays at 262,144 values.
    // These are estimates only: the tables and the arena still grow when a stream needs more.
    ReadResult Run() {
        // Saved games hold about one object for every twenty bytes; reserving a little more than that spares the
        // graph its regrowth without claiming much for a hostile stream, which cannot have more objects than bytes.
        const size_t expectedObjects = std::min(in.Left() / 16, limits.MaxObjects);
        // Saved games hold about one value for every sixteen bytes: a first block of that size holds them all,
        // and a stream with more only adds blocks.
        graph.Reserve(expectedObjects, ExpectedLayouts, std::min(in.Left(), MaxFirstValueBlock) / 16 * sizeof(Value));
        // Ids count up from 1 as the objects come, so the table of ids is sized alike from the start.
        denseIds.assign(expectedObjects + 1, NoObject);
        layoutOwners.reserve(ExpectedLayouts);
        if (!ReadStream())
            return Failure(in.Error());
        return std::move(graph);
    }

private:
    /// About as many class descriptions as a saved game holds; more only regrow the table.
    static constexpr size_t ExpectedLayouts = 24;
    /// Stream bytes past this many do not enlarge the first block of values.
    static constexpr size_t MaxFirstValueBlock = size_t{1} << 22;

    bool ReadLibrary() {
        int32_t id;
        std::string name;
        if (!in.ReadId("a library id", id) || !in.ReadText(name)) {
            return false;
        }
        // A layout with an empty library name stands for a system class, so a library without a
        // name would let its classes pass for system ones in IsClassAllowed.
        if (name.empty()) {
            return in.Fail(fmt::format("library {} has no name", id));
        }
        // emplace leaves an existing entry alone, so a repeated id is noticed without replacing
        // the first name.
        if (!libraries.emplace(id, std::move(name)).second) {
            return in.Fail(fmt::format("library id {} is defined twice", id));
        }
        return true;
    }

    bool LibraryName(int32_t id, std::string& out) {
        auto found = libraries.find(id);
        if (found == libraries.end()) {
            return in.Fail(fmt::format("library id {} was not defined before its use", id));
        }
        out = found->second;
        return true;
    }

    // Reads the extra data that a type code calls for: a primitive code, a class name, a class
    // name with a library id, or nothing. `kind` is taken by value because ReadClass passes a
    // field of `out` itself, which the first line resets.
    bool ReadTypeInfo(BinaryType kind, MemberType& out) {
        out = MemberType{};
        out.Kind = kind;
        switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return in.ReadPrimitiveCode(out.Primitive, true);
        case BinaryType::SystemClass:
            return in.ReadText(out.ClassName);
        case BinaryType::Class: {
            int32_t library;
            return in.ReadText(out.ClassName) && in.ReadId("a library id", library) &&
                   LibraryName(library, out.Library);
        }
        default:
            return true;
        }
    }

    bool ReadStream() {
        uint8_t type;
        int32_t rootId, headerId, major, minor;
        if (!in.Read8(type)) {
            return false;
        }
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            // Stepping back puts the error position on the rejected byte instead of after it; the
            // other refusals of a type byte do the same.
            in.Back(1);
            return in.Fail("this is not a binary remoting stream (no stream header)");
        }
        // headerId is read only to step over it, while rootId waits until all objects are known.
        if (!in.Read32(rootId) || !in.Read32(headerId) || !in.Read32(major) || !in.Read32(minor)) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return in.Fail(fmt::format("stream version {}.{} is not 1.0", major, minor));
        }
        // The end record is the only successful way out; a stream that stops before it fails in
        // Read8. Nulls and references are refused here, as nothing at the top level could hold
        // them.
        for (;;) {
            if (!in.Read8(type)) {
                return false;
            }
            const auto record = static_cast<RecordType>(type);
            if (record == RecordType::MessageEnd) {
                break;
            }
            if (record == RecordType::BinaryLibrary) {
                if (!ReadLibrary()) {
                    return false;
                }
                continue;
            }
            if (!IsObjectRecord(record)) {
                in.Back(1);
                return in.Fail(fmt::format("record type {} cannot stand at the top level", type));
            }
            // The handle is not needed here: NewObject has filed the object under its id, by which
            // references and the root find it.
            ObjectHandle ignored;
            if (!ReadObject(record, 0, ignored)) {
                return false;
            }
        }
        if (!in.AtEnd()) {
            return in.Fail(fmt::format("{} bytes follow the end of the stream", in.Left()));
        }
        return Resolve(rootId);
    }

    // Includes the two class records without member types, so that they reach ReadObject and get
    // its more exact message. A record accepted here needs a case there.
    static bool IsObjectRecord(RecordType record) {
        switch (record) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
        }
    }

    // An open reference is an Object value whose handle is still NoObject and whose Bits hold the
    // id; objects written in place already have their handle and are passed over. Running after
    // the whole stream has been read lets references point forward, backward or in cycles.
    bool Resolve(int32_t rootId) {
        for (ObjectHandle h = 0; h < graph.ObjectCount(); ++h) {
            for (Value& value : graph.At(h).Values) {
                if (value.Kind != ValueKind::Object || value.Object != NoObject) {
                    continue;
                }
                // Undoes the packing done in ReadValueRecord: id -3 was stored as 0xFFFFFFFD and
                // comes back as -3.
                const auto id = static_cast<int32_t>(value.Bits);
                const ObjectHandle found = ObjectWithId(id);
                if (found == NoObject) {
                    return in.Fail(fmt::format("object {} is referred to but never defined", id));
                }
                value.Object = found;
                // Clearing the id leaves the value just as Value::Ref would build it.
                value.Bits = 0;
            }
        }
        const ObjectHandle root = ObjectWithId(rootId);
        if (root == NoObject) {
            return in.Fail(fmt::format("the root object {} is never defined", rootId));
        }
        graph.SetRoot(root);
        return true;
    }

    // Writers number objects from 1 upwards, so those ids index a table; any other id goes to a map.
    bool IsDense(int32_t id) const { return id > 0 && static_cast<size_t>(id) <= limits.MaxObjects * 2; }

    // A dense id past the end of the table has not been seen yet, so it counts as undefined.
    // Lookup and NewObject must choose between table and map by the same IsDense test, or ids
    // stored in one would be sought in the other.
    ObjectHandle ObjectWithId(int32_t id) const {
        if (IsDense(id)) {
            return static_cast<size_t>(id) < denseIds.size() ? denseIds[static_cast<size_t>(id)] : NoObject;
        }
        auto found = sparseIds.find(id);
        return found == sparseIds.end() ? NoObject : found->second;
    }

    /// Adds an empty object of that kind under the id, which the caller then fills in place.
    bool NewObject(int32_t id, ObjectKind kind, ObjectHandle& out) {
        if (graph.ObjectCount() >= limits.MaxObjects) {
            return in.Fail(fmt::format("more than {} objects", limits.MaxObjects));
        }
        // The object is added before its id is tested, so a duplicate leaves an extra entry, which
        // goes away with the whole graph when the read fails.
        out = graph.AddObject(kind, id);
        bool isNew;
        if (IsDense(id)) {
            const auto at = static_cast<size_t>(id);
            if (at >= denseIds.size()) {
                // Growing to at least double keeps steadily rising ids cheap: with 101 slots, id
                // 101 grows the table to 202, while id 500 grows it to 501. IsDense caps the ids
                // that come here, so a single huge id cannot demand a huge table.
                denseIds.resize(std::max(at + 1, denseIds.size() * 2), NoObject);
            }
            isNew = denseIds[at] == NoObject;
            if (isNew) {
                denseIds[at] = out;
            }
        } else {
            isNew = sparseIds.emplace(id, out).second;
        }
        if (!isNew) {
            return in.Fail(fmt::format("object id {} is defined twice", id));
        }
        return true;
    }

    bool ReadObject(RecordType record, int depth, ObjectHandle& out) {
        // Top-level objects have depth 0 and each object written in place adds one, so with a
        // limit of 32, depth 32 passes and 33 fails. This bounds the recursion through
        // ReadValueRecord; references do not recurse and cost no depth.
        if (depth > limits.MaxDepth) {
            return in.Fail(fmt::format("objects are nested more than {} deep", limits.MaxDepth));
        }
        switch (record) {
        case RecordType::BinaryObjectString: {
            int32_t id;
            std::string text;
            if (!in.ReadId("an object id", id) || !in.ReadText(text) || !NewObject(id, ObjectKind::String, out)) {
                return false;
            }
            graph.At(out).Text = std::move(text);
            return true;
        }
        case RecordType::ClassWithId:
            return ReadClassWithId(depth, out);
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadClass(record, depth, out);
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
            return in.Fail("class records without member types are not accepted");
        case RecordType::ArraySinglePrimitive:
            return ReadSinglePrimitiveArray(out);
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            MemberType element;
            element.Kind = record == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            return ReadSingleArray(std::move(element), depth, out);
        }
        case RecordType::BinaryArray:
            return ReadBinaryArray(depth, out);
        default:
            // Both callers test IsObjectRecord first, so this is reached only if a record is added
            // there without a case here.
            return in.Fail(fmt::format("record type {} is not an object", static_cast<int>(record)));
        }
    }

    // Reads a class description together with the first object that uses it. The stream holds all
    // member names, then all type codes, then the extra data of those types, hence three loops
    // that cannot be merged.
    bool ReadClass(RecordType record, int depth, ObjectHandle& out) {
        int32_t id, memberCount;
        ClassLayout layout;
        if (!in.ReadId("an object id", id) || !in.ReadText(layout.Name) ||
            !in.ReadCount("the member count", limits.MaxMembers, memberCount)) {
            return false;
        }
        // Compared with what remains, so no sum can overflow. With 65,536 allowed and 65,500 used,
        // 36 more members pass and 37 fail, before the lists are resized.
        if (static_cast<size_t>(memberCount) > limits.MaxLayoutMembers - totalLayoutMembers) {
            return in.Fail(
                fmt::format("the class descriptions name more than {} members together", limits.MaxLayoutMembers));
        }
        totalLayoutMembers += static_cast<size_t>(memberCount);
        layout.MemberNames.resize(static_cast<size_t>(memberCount));
        layout.MemberTypes.resize(static_cast<size_t>(memberCount));
        for (std::string& name : layout.MemberNames) {
            if (!in.ReadText(name)) {
                return false;
            }
        }
        for (MemberType& type : layout.MemberTypes) {
            if (!in.ReadBinaryType(type.Kind)) {
                return false;
            }
        }
        for (MemberType& type : layout.MemberTypes) {
            if (!ReadTypeInfo(type.Kind, type)) {
                return false;
            }
        }
        if (record == RecordType::ClassWithMembersAndTypes) {
            int32_t library;
            if (!in.ReadId("a library id", library) || !LibraryName(library, layout.Library)) {
                return false;
            }
        }
        // The filter runs before the layout or the object is added and before member values are
        // read. For a system class the library is still empty here.
        if (options.IsClassAllowed && !options.IsClassAllowed(layout.Name, layout.Library)) {
            return in.Fail(fmt::format("class {}{}{} is not accepted here", Cursor::Shown(layout.Name),
                                       layout.Library.empty() ? "" : " from ", Cursor::Shown(layout.Library)));
        }
        const uint32_t index = graph.AddLayout(std::move(layout));
        if (!NewClassObject(id, index, out)) {
            return false;
        }
        // Later records reach this description through the id of the object that brought it.
        layoutOwners.push_back(out);
        // The members come last because one of them may be another object of this class, or bring
        // a description of its own. The owner must be entered by then, at the position equal to
        // `index`.
        return ReadMembers(index, depth, out);
    }

    bool ReadClassWithId(int depth, ObjectHandle& out) {
        int32_t id, metadataId;
        if (!in.ReadId("an object id", id) || !in.ReadId("a metadata id", metadataId)) {
            return false;
        }
        // The id must name the very object whose record carried the description, not just another
        // instance of the class; the comparison with layoutOwners ensures that. The kind is tested
        // first because Layout has no meaning for strings and arrays.
        const ObjectHandle owner = ObjectWithId(metadataId);
        if (owner == NoObject || graph.At(owner).Kind != ObjectKind::Class ||
            layoutOwners[graph.At(owner).Layout] != owner) {
            return in.Fail(
                fmt::format("object {} refers to class description {}, which was not read before", id, metadataId));
        }
        const uint32_t index = graph.At(owner).Layout;
        return NewClassObject(id, index, out) && ReadMembers(index, depth, out);
    }

    bool NewClassObject(int32_t id, uint32_t layoutIndex, ObjectHandle& out) {
        if (!NewObject(id, ObjectKind::Class, out)) {
            return false;
        }
        graph.At(out).Layout = layoutIndex;
        return true;
    }

    // Fills a local list and looks the object up by handle only at the end, because nested objects
    // may move the graph's table in the meantime. List and object share the arena, so the last
    // assignment takes over the buffer without copying.
    bool ReadMembers(uint32_t layoutIndex, int depth, ObjectHandle out) {
        const size_t count = graph.Layout(layoutIndex).MemberCount();
        if (!TakeValues(count)) {
            return false;
        }
        ValueList values(count, graph.ValueArena());
        for (size_t i = 0; i < count; ++i) {
            // Looked up each time and not held: reading a member in place may add layouts and move this one.
            const MemberType& type = graph.Layout(layoutIndex).MemberTypes[i];
            const BinaryType kind = type.Kind;
            const PrimitiveType primitive = type.Primitive;
            // A primitive member is stored bare, with no record type in front, so its declared
            // type alone says how to read it.
            if (kind == BinaryType::Primitive) {
                if (!in.ReadPrimitive(primitive, values[i])) {
                    return false;
                }
                continue;
            }
            int32_t nulls = 0;
            // Runs of nulls are refused here, since a run would spill over into the members that
            // follow.
            if (!ReadValueRecord(depth, false, values[i], nulls)) {
                return false;
            }
        }
        graph.At(out).Values = std::move(values);
        return true;
    }

    // One value held by a member or an array slot: a null, a reference, a boxed primitive or an object written
    // in place. `nulls` receives the length of a run of nulls when `allowNullRuns` is set.
    bool ReadValueRecord(int depth, bool allowNullRuns, Value& out, int32_t& nulls) {
        // Repeats only for library records, which may stand before a value but give none
        // themselves.
        for (;;) {
            uint8_t type;
            if (!in.Read8(type)) {
                return false;
            }
            const auto record = static_cast<RecordType>(type);
            switch (record) {
            case RecordType::BinaryLibrary:
                if (!ReadLibrary()) {
                    return false;
                }
                continue;
            case RecordType::ObjectNull:
                out = Value::Null();
                nulls = 1;
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (!allowNullRuns) {
                    in.Back(1);
                    return in.Fail("a run of nulls stands outside an array");
                }
                if (record == RecordType::ObjectNullMultiple256) {
                    uint8_t count;
                    if (!in.Read8(count)) {
                        return false;
                    }
                    nulls = count;
                } else if (!in.Read32(nulls)) {
                    return false;
                }
                // A run of zero would fill no slot, and a negative 32-bit count would turn into a
                // huge one when ReadElements casts it to size_t.
                if (nulls < 1) {
                    return in.Fail(fmt::format("a run of {} nulls", nulls));
                }
                out = Value::Null();
                return true;
            }
            case RecordType::MemberReference: {
                int32_t id;
                if (!in.ReadId("a referenced id", id)) {
                    return false;
                }
                // The target may not have been read yet, so the id waits in Bits and Object stays
                // NoObject, the mark that Resolve looks for. Going through uint32_t keeps the
                // upper half zero for negative ids.
                out = Value{};
                out.Kind = ValueKind::Object;
                out.Bits = static_cast<uint64_t>(static_cast<uint32_t>(id));
                nulls = 0;
                return true;
            }
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType primitive;
                nulls = 0;
                return in.ReadPrimitiveCode(primitive, true) && in.ReadPrimitive(primitive, out);
            }
            default:
                break;
            }
            if (!IsObjectRecord(record)) {
                in.Back(1);
                return in.Fail(fmt::format("record type {} cannot hold a value", type));
            }
            ObjectHandle handle;
            if (!ReadObject(record, depth + 1, handle)) {
                return false;
            }
            out = Value::Ref(handle);
            nulls = 0;
            return true;
        }
    }

    bool CheckArrayLength(int32_t& length) {
        return in.ReadCount("the array length", limits.MaxArrayLength, length) && TakeValues(length);
    }

    // Charges `count` slots to the budget shared by all objects, before the caller makes its list.
    // With 1,048,576 allowed and 1,048,000 taken, 576 more pass and 577 fail.
    bool TakeValues(size_t count) {
        if (count > limits.MaxTotalValues - totalValues) {
            return in.Fail(fmt::format("the objects hold more than {} values together", limits.MaxTotalValues));
        }
        totalValues += count;
        return true;
    }

    // Takes no depth, since primitive elements cannot contain further objects.
    bool ReadSinglePrimitiveArray(ObjectHandle& out) {
        int32_t id, length;
        MemberType element;
        element.Kind = BinaryType::Primitive;
        if (!in.ReadId("an object id", id) || !CheckArrayLength(length) ||
            !in.ReadPrimitiveCode(element.Primitive, true)) {
            return false;
        }
        return ReadPrimitiveElements(id, std::move(element), length, out);
    }

    bool ReadPrimitiveElements(int32_t id, MemberType&& element, int32_t length, ObjectHandle& out) {
        const PrimitiveType type = element.Primitive;
        // Variable-size elements take at least one byte each; checked before anything is reserved.
        const size_t size = PrimitiveSize(type) == 0 ? 1 : static_cast<size_t>(PrimitiveSize(type));
        // Dividing the bytes left avoids a product that could overflow. With 100 bytes left and
        // elements of 8 bytes, 12 elements pass and 13 are refused.
        if (static_cast<size_t>(length) > in.Left() / size) {
            return in.Fail(
                fmt::format("an array of {} {} values is longer than the stream", length, PrimitiveName(type)));
        }
        ValueList values(static_cast<size_t>(length), graph.ValueArena());
        for (Value& value : values) {
            if (!in.ReadPrimitive(type, value)) {
                return false;
            }
        }
        // The id can be registered after the elements here because primitives add no objects of
        // their own.
        if (!NewObject(id, ObjectKind::Array, out)) {
            return false;
        }
        Object& array = graph.At(out);
        array.ElementType = std::move(element);
        array.Values = std::move(values);
        return true;
    }

    bool ReadSingleArray(MemberType element, int depth, ObjectHandle& out) {
        int32_t id, length;
        if (!in.ReadId("an object id", id) || !CheckArrayLength(length)) {
            return false;
        }
        return ReadElements(id, std::move(element), length, depth, out);
    }

    // Registers the array before its elements, so it gets a lower handle than the objects nested
    // in it. As in ReadMembers, the object is reached by handle each time, never by a reference
    // held across nested reads.
    bool ReadElements(int32_t id, MemberType&& element, int32_t length, int depth, ObjectHandle& out) {
        if (!NewObject(id, ObjectKind::Array, out)) {
            return false;
        }
        graph.At(out).ElementType = std::move(element);
        ValueList values(graph.ValueArena());
        // Nulls can come in runs, so the length alone does not prove the bytes exist: reserve only what the
        // bytes left could fill.
        values.reserve(std::min(static_cast<size_t>(length), in.Left()));
        // Counts filled slots and not records, since one record may fill many slots. A length of 0
        // reads nothing.
        while (values.size() < static_cast<size_t>(length)) {
            Value value;
            int32_t nulls = 0;
            if (!ReadValueRecord(depth, true, value, nulls)) {
                return false;
            }
            if (value.IsNull()) {
                // Checked against the free slots before inserting: an array of 10 with 4 filled
                // accepts a run of 6 and refuses one of 7. A single null arrives as a run of 1.
                if (static_cast<size_t>(nulls) > static_cast<size_t>(length) - values.size()) {
                    return in.Fail(fmt::format("a run of {} nulls overruns an array of {}", nulls, length));
                }
                values.insert(values.end(), static_cast<size_t>(nulls), Value::Null());
            } else {
                values.push_back(value);
            }
        }
        graph.At(out).Values = std::move(values);
        return true;
    }

    bool ReadBinaryArray(int depth, ObjectHandle& out) {
        int32_t id, rank, length;
        uint8_t shape;
        if (!in.ReadId("an object id", id) || !in.Read8(shape)) {
            return false;
        }
        // Shape and rank are settled first because they decide what follows: shape 0 with rank 1
        // leaves one length and no lower bounds to read.
        if (shape != 0) {
            in.Back(1);
            return in.Fail("only single-dimensional zero-based arrays are accepted");
        }
        if (!in.Read32(rank)) {
            return false;
        }
        if (rank != 1) {
            return in.Fail(fmt::format("an array of rank {} where rank 1 is required", rank));
        }
        if (!CheckArrayLength(length)) {
            return false;
        }
        MemberType element;
        BinaryType kind;
        if (!in.ReadBinaryType(kind) || !ReadTypeInfo(kind, element)) {
            return false;
        }
        // Primitive elements lie bare one after another, while other kinds, arrays of primitives
        // among them, come as records for ReadValueRecord.
        if (kind == BinaryType::Primitive) {
            return ReadPrimitiveElements(id, std::move(element), length, out);
        }
        return ReadElements(id, std::move(element), length, depth, out);
    }

    Cursor in;
    const ReadOptions& options;
    const ReadLimits& limits;
    Graph graph;
    // Handles by id, for the ids IsDense accepts; NoObject marks an id not yet defined.
    std::vector<ObjectHandle> denseIds;
    // Handles for the remaining ids: zero, negative and very large ones.
    std::unordered_map<int32_t, ObjectHandle> sparseIds;
    /// For each layout, the object whose record described it.
    std::vector<ObjectHandle> layoutOwners;
    std::unordered_map<int32_t, std::string> libraries;
    // Running totals for the whole stream. They only grow and never pass their limits, which the
    // subtractions in TakeValues and ReadClass rely on to avoid wrapping below zero.
    size_t totalValues = 0;
    size_t totalLayoutMembers = 0;
};

} // namespace

ReadResult Reader::Read(std::span<const uint8_t> bytes, const ReadOptions& options) {
    // The reader is a temporary of this one expression, so its references to the options do not
    // outlast the call.
    return StreamReader(bytes, options).Run();
}

} // namespace engine::nrbf
