#include "game/save/GameDataSchema.h"

#include <fmt/format.h>

#include <utility>

namespace Quillmarsh::Aislewise {
namespace {

using engine::nrbf::ClassLayout;
using engine::nrbf::MemberType;
using engine::nrbf::PrimitiveType;

const std::string GameLib{GameDataSchema::GameLibrary};
const std::string CoreLib{GameDataSchema::CoreLibrary};
const std::string SetLib{GameDataSchema::SetLibrary};

std::string Named(std::string_view name) {
    return fmt::format("Quillmarsh.Aislewise.{}", name);
}

std::string Generic(std::string_view type, std::string_view argument, std::string_view library) {
    return fmt::format("System.Collections.Generic.{}`1[[{}, {}]]", type, argument, library);
}

const MemberType Int32 = MemberType::Of(PrimitiveType::Int32);
const MemberType Int64 = MemberType::Of(PrimitiveType::Int64);
const MemberType Single = MemberType::Of(PrimitiveType::Single);
const MemberType Boolean = MemberType::Of(PrimitiveType::Boolean);
const MemberType Money = MemberType::Of(PrimitiveType::Decimal);
const MemberType Text = MemberType::String();

ClassLayout Layout(std::string name, std::string library, std::vector<std::pair<std::string, MemberType>> members,
                   bool isValueType = false) {
    ClassLayout layout;
    layout.Name = std::move(name);
    layout.Library = std::move(library);
    layout.IsValueType = isValueType;
    for (auto& [member, type] : members) {
        layout.MemberNames.push_back(std::move(member));
        layout.MemberTypes.push_back(std::move(type));
    }
    return layout;
}

ClassLayout RecordList(const std::string& element) {
    return Layout(Generic("List", element, GameLib), "",
                  {{"_items", MemberType::Class(element + "[]", GameLib)}, {"_size", Int32}, {"_version", Int32}});
}

MemberType Ref(const ClassLayout& layout) {
    return layout.Library.empty() ? MemberType::System(layout.Name) : MemberType::Class(layout.Name, layout.Library);
}

/// Every class the file may hold, laid out as the game's records and the runtime's collections store them.

std::string Key(std::string_view name, std::string_view library) {
    return fmt::format("{}\n{}", name, library);
}

} // namespace

std::string GameDataSchema::Backing(std::string_view property) {
    return fmt::format("<{}>k__BackingField", property);
}

const GameDataSchema& GameDataSchema::Instance() {
    static const GameDataSchema schema;
    return schema;
}

bool GameDataSchema::IsAllowed(std::string_view name, std::string_view library) const {
    return allowed.contains(Key(name, library));
}

std::vector<const ClassLayout*> GameDataSchema::All() const {
    return {&Location,  &Orientation, &Shelf, &Rack,      &Price,    &Summary,       &Mission,
            &Furniture, &Box,         &Game,  &ShelfList, &RackList, &FurnitureList, &BoxList,
            &PriceList, &IntList,     &Set,   &EmptySet,  &Comparer};
}

GameDataSchema::GameDataSchema() {
    Location = Layout(Named("Location"), GameLib,
                      {{Backing("X"), Single}, {Backing("Y"), Single}, {Backing("Z"), Single}}, true);
    Orientation =
        Layout(Named("Orientation"), GameLib,
               {{Backing("X"), Single}, {Backing("Y"), Single}, {Backing("Z"), Single}, {Backing("W"), Single}}, true);
    Shelf = Layout(Named("ShelfData"), GameLib, {{Backing("ProductID"), Int32}, {Backing("Quantity"), Int32}});
    IntList = Layout(Generic("List", "System.Int32", CoreLib), "",
                     {{"_items", MemberType::ArrayOf(PrimitiveType::Int32)}, {"_size", Int32}, {"_version", Int32}});
    Rack = Layout("RackData", GameLib, {{Backing("ProductID"), Int32}, {Backing("Quantities"), Ref(IntList)}});
    Price = Layout(Named("CustomPrice"), GameLib, {{"ProductId", Int32}, {"PriceInCents", Int64}});
    Summary = Layout(Named("SummaryData"), GameLib,
                     {{Backing("TotalCustomers"), Int32},
                      {Backing("PreviousBalance"), Money},
                      {Backing("TotalRevenues"), Money},
                      {Backing("TotalSpending"), Money}});
    Mission = Layout(Named("MissionData"), GameLib,
                     {{Backing("MissionID"), Int32}, {Backing("Progress"), Int32}, {Backing("IsComplete"), Boolean}});
    ShelfList = RecordList(Shelf.Name);
    RackList = RecordList(Rack.Name);
    Furniture = Layout(Named("FurnitureData"), GameLib,
                       {{Backing("FurnitureID"), Int32},
                        {Backing("Name"), Text},
                        {Backing("Location"), Ref(Location)},
                        {Backing("Orientation"), Ref(Orientation)},
                        {Backing("WasMoving"), Boolean},
                        {Backing("SavedShelves"), Ref(ShelfList)},
                        {Backing("SavedRacks"), Ref(RackList)}});
    Box = Layout(Named("BoxData"), GameLib,
                 {{Backing("Name"), Text},
                  {Backing("Location"), Ref(Location)},
                  {Backing("Orientation"), Ref(Orientation)},
                  {Backing("ProductID"), Int32},
                  {Backing("Quantity"), Int32},
                  {Backing("IsOpen"), Boolean}});
    FurnitureList = RecordList(Furniture.Name);
    BoxList = RecordList(Box.Name);
    PriceList = RecordList(Price.Name);
    Comparer = Layout(Generic("GenericEqualityComparer", "System.Int32", CoreLib), "", {});
    EmptySet = Layout(Generic("HashSet", "System.Int32", CoreLib), SetLib,
                      {{"Version", Int32}, {"Comparer", Ref(Comparer)}, {"Capacity", Int32}});
    Set = EmptySet;
    Set.MemberNames.push_back("Elements");
    Set.MemberTypes.push_back(MemberType::ArrayOf(PrimitiveType::Int32));
    Game = Layout(Named("GameData"), GameLib,
                  {{Backing("StoreName"), Text},
                   {Backing("PlayerMoney"), Money},
                   {Backing("CurrentLevel"), Int32},
                   {Backing("CurrentExperience"), Int32},
                   {Backing("SavedFurnitures"), Ref(FurnitureList)},
                   {Backing("SavedBoxes"), Ref(BoxList)},
                   {Backing("CustomPrices"), Ref(PriceList)},
                   {Backing("PendingOrdersValue"), Money},
                   {Backing("UnpaidProductsValue"), Money},
                   {Backing("LicensedProducts"), Ref(Set)},
                   {Backing("ExpansionLevel"), Int32},
                   {Backing("TotalDays"), Int32},
                   {Backing("TotalMinutes"), Int32},
                   {Backing("CurrentSummary"), Ref(Summary)},
                   {Backing("CurrentMission"), Ref(Mission)}});
    for (const ClassLayout* layout : All()) {
        allowed.insert(Key(layout->Name, layout->Library));
    }
}

} // namespace Quillmarsh::Aislewise
