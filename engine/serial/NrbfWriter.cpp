/*
 * Serializes an object graph into a byte vector in one pass. Run writes the header and the root,
 * then drains a queue of objects that WriteReference fills whenever it meets a class or array for
 * the first time. Objects and libraries draw their ids from one counter, and the id tables decide
 * whether something is written out or only referred to. Records are appended and never patched, so
 * a library record has to be finished before the record that needs its id is begun.
 */
#include "engine/serial/NrbfWriter.h"

#include <cassert>
#include <deque>
#include <span>
#include <string_view>
#include <unordered_map>

namespace engine::nrbf {
namespace {

// State for a single stream. Run moves the buffer out and leaves the id tables filled, so an
// instance serves one call.
class StreamWriter {
public:
    explicit StreamWriter(const Graph& graph)
        : graph(graph), ids(graph.ObjectCount(), 0), layoutIds(graph.LayoutCount(), 0) {}

    std::vector<uint8_t> Run() {
        assert(graph.Root() != NoObject && graph.Root() < graph.ObjectCount());
        // The root takes id 1, as the runtime gives it; libraries and everything else follow.
        const int32_t rootId = Assign(graph.Root());
        PutRecord(RecordType::SerializedStreamHeader);
        Put32(rootId);
        Put32(-1);
        Put32(1);
        Put32(0);
        WriteObject(graph.Root());
        // WriteObject may add to the queue while it runs, so the handle is copied and popped
        // first. Cycles still end, because an object is queued only when it receives its id.
        while (!pending.empty()) {
            const ObjectHandle next = pending.front();
            pending.pop_front();
            WriteObject(next);
        }
        PutRecord(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // Gives an object its id exactly once; the assert catches a second attempt, which would leave
    // earlier references pointing at the old number.
    int32_t Assign(ObjectHandle object) {
        assert(ids[object] == 0);
        ids[object] = nextId++;
        return ids[object];
    }

    void PutRecord(RecordType type) { bytes.push_back(static_cast<uint8_t>(type)); }
    void Put8(uint8_t value) { bytes.push_back(value); }
    void Put32(int32_t value) { PutBits(static_cast<uint32_t>(value), 4); }
    // Writes the lowest byte first whatever the host's byte order: 0x01020304 with size 4 becomes
    // 04 03 02 01.
    void PutBits(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    }
    // The prefix counts bytes, not characters, in groups of seven bits, lowest group first, with
    // the high bit set while more follow. A length of 300 gives AC 02: 300 & 0x7F is 0x2C, marked
    // to 0xAC, and 300 >> 7 is 2. Empty text still writes one zero byte, hence the do-while.
    void PutString(std::string_view text) {
        assert(text.size() <= 0x7FFFFFFFu);
        auto length = static_cast<uint32_t>(text.size());
        do {
            const auto low = static_cast<uint8_t>(length & 0x7Fu);
            length >>= 7;
            Put8(length != 0 ? static_cast<uint8_t>(low | 0x80u) : low);
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    // Writes the bare value with no type byte, so the reader must already know the type from the
    // layout, the array header or a preceding type byte. A type without a fixed size needs its own
    // case, since PutBits writes nothing for size 0.
    void PutPrimitive(const Value& value, PrimitiveType type) {
        assert(value.Is(type));
        switch (type) {
        case PrimitiveType::Decimal:
            PutString(value.Dec.ToString());
            return;
        case PrimitiveType::Char:
            PutUtf8(static_cast<uint32_t>(value.Bits));
            return;
        default:
            PutBits(value.Bits, PrimitiveSize(type));
            return;
        }
    }

    // Encodes one code below 0x10000 in one to three bytes. For example 0xE9 becomes C3 A9, and
    // 0x20AC becomes E2 82 AC.
    void PutUtf8(uint32_t code) {
        if (code < 0x80) {
            Put8(static_cast<uint8_t>(code));
        } else if (code < 0x800) {
            Put8(static_cast<uint8_t>(0xC0 | (code >> 6)));
            Put8(static_cast<uint8_t>(0x80 | (code & 0x3F)));
        } else {
            assert(code < 0x10000);
            Put8(static_cast<uint8_t>(0xE0 | (code >> 12)));
            Put8(static_cast<uint8_t>(0x80 | ((code >> 6) & 0x3F)));
            Put8(static_cast<uint8_t>(0x80 | (code & 0x3F)));
        }
    }

    // The first call for a name also emits a BinaryLibrary record, so this must not be called
    // halfway through another record. Later calls only look up the id.
    int32_t LibraryId(const std::string& library) {
        assert(!library.empty());
        auto found = libraries.find(library);
        if (found != libraries.end()) {
            return found->second;
        }
        const int32_t id = nextId++;
        libraries.emplace(library, id);
        PutRecord(RecordType::BinaryLibrary);
        Put32(id);
        PutString(library);
        return id;
    }

    // A reader must have met a library before any record that names it, so they go out just ahead.
    void EnsureLibraries(const ClassLayout& layout) {
        if (!layout.Library.empty()) {
            LibraryId(layout.Library);
        }
        for (const MemberType& type : layout.MemberTypes) {
            if (type.Kind == BinaryType::Class) {
                LibraryId(type.Library);
            }
        }
    }

    // Writes the extra data a kind needs; String, Object, ObjectArray and StringArray need none.
    void PutTypeInfo(const MemberType& type) {
        switch (type.Kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Put8(static_cast<uint8_t>(type.Primitive));
            break;
        case BinaryType::SystemClass:
            PutString(type.ClassName);
            break;
        case BinaryType::Class:
            PutString(type.ClassName);
            // Only a lookup, because registering here would put a library record inside the
            // current one. at() throws if the caller has not registered the library first.
            Put32(libraries.at(type.Library));
            break;
        default:
            break;
        }
    }

    // The handle must already have its id, as 0 in the table means none was assigned.
    void WriteObject(ObjectHandle handle) {
        const Object& object = graph.At(handle);
        const int32_t id = ids[handle];
        switch (object.Kind) {
        case ObjectKind::String:
            PutRecord(RecordType::BinaryObjectString);
            Put32(id);
            PutString(object.Text);
            return;
        case ObjectKind::Class:
            WriteClass(object, id);
            return;
        case ObjectKind::Array:
            WriteArray(object, id);
            return;
        }
    }

    void WriteClass(const Object& object, int32_t id) {
        const ClassLayout& layout = graph.LayoutOf(object);
        assert(object.Values.size() == layout.MemberCount());
        // The reference stays valid through the nested writes below because layoutIds is sized in
        // the constructor and never grows.
        int32_t& metadataId = layoutIds[object.Layout];
        if (metadataId != 0) {
            PutRecord(RecordType::ClassWithId);
            Put32(id);
            Put32(metadataId);
        } else {
            // Set before the members are written: a value type of the same layout nested in them
            // then finds the id and uses the short ClassWithId form.
            metadataId = id;
            EnsureLibraries(layout);
            PutRecord(layout.Library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes);
            Put32(id);
            PutString(layout.Name);
            Put32(static_cast<int32_t>(layout.MemberCount()));
            for (const std::string& name : layout.MemberNames) {
                PutString(name);
            }
            // Kinds for the whole member list come first, then the extra type data in the same
            // order; the two loops cannot be merged without changing the stream.
            for (const MemberType& type : layout.MemberTypes) {
                Put8(static_cast<uint8_t>(type.Kind));
            }
            for (const MemberType& type : layout.MemberTypes) {
                PutTypeInfo(type);
            }
            if (!layout.Library.empty()) {
                Put32(libraries.at(layout.Library));
            }
        }
        // Primitive members go out bare, as the layout declares their type. Other members each get
        // a record of their own, so adjacent nulls are not merged here as they are in arrays.
        for (size_t i = 0; i < object.Values.size(); ++i) {
            const MemberType& type = layout.MemberTypes[i];
            if (type.Kind == BinaryType::Primitive) {
                PutPrimitive(object.Values[i], type.Primitive);
            } else {
                WriteReference(object.Values[i]);
            }
        }
    }

    void WriteArray(const Object& array, int32_t id) {
        const MemberType& element = array.ElementType;
        const auto length = static_cast<int32_t>(array.Values.size());
        switch (element.Kind) {
        case BinaryType::Primitive:
            PutRecord(RecordType::ArraySinglePrimitive);
            Put32(id);
            Put32(length);
            Put8(static_cast<uint8_t>(element.Primitive));
            for (const Value& value : array.Values) {
                PutPrimitive(value, element.Primitive);
            }
            return;
        case BinaryType::String:
            PutRecord(RecordType::ArraySingleString);
            Put32(id);
            Put32(length);
            break;
        case BinaryType::Object:
            PutRecord(RecordType::ArraySingleObject);
            Put32(id);
            Put32(length);
            break;
        default:
            // Registered before the array record starts, so that PutTypeInfo can find the id.
            if (element.Kind == BinaryType::Class) {
                LibraryId(element.Library);
            }
            PutRecord(RecordType::BinaryArray);
            Put32(id);
            Put8(0); // single-dimensional, zero-based
            Put32(1);
            Put32(length);
            Put8(static_cast<uint8_t>(element.Kind));
            PutTypeInfo(element);
            break;
        }
        WriteElements(array.Values);
    }

    // Merges consecutive nulls into one record. The elements a, null, null, null, b give a, one
    // ObjectNullMultiple256 with count 3, then b. A run of 256 no longer fits the one-byte count
    // and takes the four-byte form.
    void WriteElements(std::span<const Value> values) {
        size_t i = 0;
        while (i < values.size()) {
            if (!values[i].IsNull()) {
                WriteReference(values[i++]);
                continue;
            }
            size_t run = 0;
            while (i < values.size() && values[i].IsNull()) {
                ++run;
                ++i;
            }
            if (run == 1) {
                PutRecord(RecordType::ObjectNull);
            } else if (run < 256) {
                PutRecord(RecordType::ObjectNullMultiple256);
                Put8(static_cast<uint8_t>(run));
            } else {
                PutRecord(RecordType::ObjectNullMultiple);
                Put32(static_cast<int32_t>(run));
            }
        }
    }

    // Chooses how a non-bare value appears inside its holder: null record, typed primitive,
    // in-place string or value type, or a reference to an object written later.
    void WriteReference(const Value& value) {
        if (value.IsNull()) {
            PutRecord(RecordType::ObjectNull);
            return;
        }
        if (value.Kind == ValueKind::Primitive) {
            PutRecord(RecordType::MemberPrimitiveTyped);
            Put8(static_cast<uint8_t>(value.Type));
            PutPrimitive(value, value.Type);
            return;
        }
        const ObjectHandle handle = value.Object;
        assert(handle < graph.ObjectCount());
        const Object& object = graph.At(handle);
        if (object.Kind == ObjectKind::String) {
            // Shared by text, not by handle: a second string object with equal text refers to the
            // first one's id and never gets its own.
            auto shared = strings.find(object.Text);
            if (shared != strings.end()) {
                PutReference(shared->second);
                return;
            }
            strings.emplace(object.Text, Assign(handle));
            WriteObject(handle);
            return;
        }
        if (ids[handle] != 0) {
            // Value types are copies and are never referred back to; only a second reference to a
            // reference type lands here.
            assert(!(object.Kind == ObjectKind::Class && graph.LayoutOf(object).IsValueType));
            PutReference(ids[handle]);
            return;
        }
        // The id is assigned before anything is written or queued, so an object that leads back to
        // itself finds it and becomes a plain reference.
        Assign(handle);
        if (object.Kind == ObjectKind::Class && graph.LayoutOf(object).IsValueType) {
            WriteObject(handle);
            return;
        }
        // The reference goes out ahead of the object it names. If the root holds the same array
        // twice, both members refer to one id and the array is queued once.
        pending.push_back(handle);
        PutReference(ids[handle]);
    }

    void PutReference(int32_t id) {
        PutRecord(RecordType::MemberReference);
        Put32(id);
    }

    const Graph& graph;
    // Indexed by object handle; 0 means no id yet.
    std::vector<int32_t> ids;
    // Indexed by layout; holds the id of the object whose record carries the full description, or
    // 0 before there is one.
    std::vector<int32_t> layoutIds;
    std::unordered_map<std::string, int32_t> libraries;
    std::unordered_map<std::string, int32_t> strings;
    std::deque<ObjectHandle> pending;
    std::vector<uint8_t> bytes;
    // Starts at 1 because 0 marks an unassigned entry in the tables above.
    int32_t nextId = 1;
};

} // namespace

std::vector<uint8_t> Writer::Write(const Graph& graph) {
    return StreamWriter(graph).Run();
}

} // namespace engine::nrbf
