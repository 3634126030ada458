// The standard runtime's side of the save-file interop test. The records are declared the way the game's
// saved-game classes are laid out, so the runtime's own binary formatter reads and writes the same stream our
// C++ code does. Usage:
//   mono Aislewise.exe write <case> <file>   serialise the case with the runtime's formatter
//   mono Aislewise.exe read  <case> <file>   deserialise the file and compare every field with the case
//   mono Aislewise.exe bench <rounds> <file> time the runtime's formatter on the file's graph (bench/save_bench, bench/soak_bench)
// Exit code 0 on success; otherwise the first difference is printed and the code is 1 (2 for bad usage).
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

namespace Quillmarsh.Aislewise
{
    [Serializable]
    public class GameData
    {
        public string StoreName { get; set; }
        public decimal PlayerMoney { get; set; }
        public int CurrentLevel { get; set; }
        public int CurrentExperience { get; set; }
        public List<FurnitureData> SavedFurnitures { get; set; }
        public List<BoxData> SavedBoxes { get; set; }
        public List<CustomPrice> CustomPrices { get; set; }
        public decimal PendingOrdersValue { get; set; }
        public decimal UnpaidProductsValue { get; set; }
        public HashSet<int> LicensedProducts { get; set; }
        public int ExpansionLevel { get; set; }
        public int TotalDays { get; set; }
        public int TotalMinutes { get; set; }
        public SummaryData CurrentSummary { get; set; }
        public MissionData CurrentMission { get; set; }
    }

    [Serializable]
    public class FurnitureData
    {
        public int FurnitureID { get; set; }
        public string Name { get; set; }
        public Location Location { get; set; }
        public Orientation Orientation { get; set; }
        public bool WasMoving { get; set; }
        public List<ShelfData> SavedShelves { get; set; }
        public List<RackData> SavedRacks { get; set; }
    }

    [Serializable]
    public class BoxData
    {
        public string Name { get; set; }
        public Location Location { get; set; }
        public Orientation Orientation { get; set; }
        public int ProductID { get; set; }
        public int Quantity { get; set; }
        public bool IsOpen { get; set; }
        public bool IsEmpty { get { return ProductID == 0 || Quantity == 0; } }
    }

    [Serializable]
    public class ShelfData
    {
        public int ProductID { get; set; }
        public int Quantity { get; set; }
        public bool IsEmpty { get { return ProductID == 0 || Quantity == 0; } }
    }

    [Serializable]
    public class CustomPrice
    {
        public int ProductId;
        public long PriceInCents;
    }

    [Serializable]
    public class SummaryData
    {
        public int TotalCustomers { get; set; }
        public decimal PreviousBalance { get; set; }
        public decimal TotalRevenues { get; set; }
        public decimal TotalSpending { get; set; }
    }

    [Serializable]
    public class MissionData
    {
        public int MissionID { get; set; }
        public int Progress { get; set; }
        public bool IsComplete { get; set; }
    }

    [Serializable, StructLayout(LayoutKind.Sequential)]
    public struct Location
    {
        public Location(float x, float y, float z) : this() { X = x; Y = y; Z = z; }
        public float X { get; set; }
        public float Y { get; set; }
        public float Z { get; set; }
    }

    [Serializable, StructLayout(LayoutKind.Sequential)]
    public struct Orientation
    {
        public Orientation(float x, float y, float z, float w) : this() { X = x; Y = y; Z = z; W = w; }
        public float X { get; set; }
        public float Y { get; set; }
        public float Z { get; set; }
        public float W { get; set; }
    }
}

[Serializable]
public class RackData
{
    public int ProductID { get; set; }
    public List<int> Quantities { get; set; }
    public bool IsEmpty { get { return ProductID == 0 || Quantities.Count == 0; } }
}

namespace Quillmarsh.Aislewise
{
    // Must stay identical to the C++ cases in tests/serial_nrbf/SaveCases.cpp.
    public static class Cases
    {
        public static GameData Build(string name)
        {
            if (name == "empty") return Empty();
            if (name == "full") return Full();
            return null;
        }

        static GameData Empty()
        {
            var data = new GameData
            {
                StoreName = "My Store",
                PlayerMoney = 1000m,
                CurrentLevel = 1,
                SavedFurnitures = new List<FurnitureData>(),
                SavedBoxes = new List<BoxData>(),
                CustomPrices = new List<CustomPrice>(),
                LicensedProducts = new HashSet<int>(),
                TotalDays = 1,
                TotalMinutes = 8 * 60,
            };
            data.CurrentSummary = new SummaryData { PreviousBalance = data.PlayerMoney };
            data.CurrentMission = new MissionData { MissionID = 1 };
            return data;
        }

        static GameData Full()
        {
            var data = new GameData
            {
                StoreName = "Corner Store \u2014 \u00dcn\u00efcode \u2713",
                PlayerMoney = 1987.5m,
                CurrentLevel = 7,
                CurrentExperience = 3,
                SavedFurnitures = new List<FurnitureData>(),
                SavedBoxes = new List<BoxData>(),
                CustomPrices = new List<CustomPrice>(),
                PendingOrdersValue = 12.50m,
                UnpaidProductsValue = 0.10m,
                LicensedProducts = new HashSet<int> { 1, 2, 3, 5, 12 },
                ExpansionLevel = 2,
                TotalDays = 14,
                TotalMinutes = 1234,
                CurrentSummary = new SummaryData
                {
                    TotalCustomers = 42,
                    PreviousBalance = -250.75m,
                    TotalRevenues = 79228162514264337593543950335m,
                    TotalSpending = 0.0000000000000000000000000001m,
                },
                CurrentMission = null,
            };
            data.SavedFurnitures.Add(new FurnitureData
            {
                FurnitureID = 3,
                Name = "Wall Shelf",
                Location = new Location(1.5f, 0f, -2.25f),
                Orientation = new Orientation(0f, 0.70710677f, 0f, 0.70710677f),
                SavedShelves = new List<ShelfData>
                {
                    new ShelfData { ProductID = 12, Quantity = 8 },
                    new ShelfData { ProductID = 0, Quantity = 0 },
                    new ShelfData { ProductID = 5, Quantity = 20 },
                },
            });
            data.SavedFurnitures.Add(new FurnitureData
            {
                FurnitureID = 9,
                Name = "Potted Plant",
                Location = new Location(-3f, 0.1f, 4f),
                Orientation = new Orientation(0.5f, 1.25f, -2f, 3f),
                WasMoving = true,
            });
            data.SavedFurnitures.Add(new FurnitureData
            {
                FurnitureID = 20,
                Name = "Storage Rack",
                Location = new Location(10f, 0f, 10f),
                Orientation = new Orientation(0f, 0f, 0f, 1f),
                SavedRacks = new List<RackData>
                {
                    new RackData { ProductID = 4, Quantities = new List<int> { 12, 12, 7 } },
                    new RackData { ProductID = 0, Quantities = new List<int>() },
                },
            });
            data.SavedFurnitures.Add(new FurnitureData());
            data.SavedFurnitures.Add(new FurnitureData
            {
                FurnitureID = 21,
                Name = "Storage Rack",
                Location = new Location(11f, 0f, 10f),
                Orientation = new Orientation(0f, 0f, 0f, 1f),
                SavedRacks = new List<RackData>(),
            });
            data.SavedBoxes.Add(new BoxData
            {
                Name = "Small Box", Location = new Location(0.25f, 1f, -0.5f),
                Orientation = new Orientation(0f, 0f, 0f, 1f), ProductID = 12, Quantity = 6, IsOpen = true,
            });
            data.SavedBoxes.Add(new BoxData
            {
                Name = "Small Box", Location = new Location(0.75f, 1f, -0.5f),
                Orientation = new Orientation(0f, 0.38268343f, 0f, 0.9238795f),
            });
            data.SavedBoxes.Add(new BoxData
            {
                Name = "Big Box", Location = new Location(2f, 0.5f, 3f),
                Orientation = new Orientation(0f, 0f, 0f, 1f), ProductID = 5, Quantity = 24,
            });
            data.CustomPrices.Add(new CustomPrice { ProductId = 12, PriceInCents = 199 });
            data.CustomPrices.Add(new CustomPrice { ProductId = 5, PriceInCents = 12345678901L });
            return data;
        }
    }

    // Field-by-field comparison; throws with the path of the first difference.
    static class Compare
    {
        static void Fail(string path, object expected, object actual)
        {
            throw new Exception(path + ": expected " + Show(expected) + ", got " + Show(actual));
        }

        static string Show(object value) { return value == null ? "null" : "'" + value + "'"; }

        static void Value<T>(string path, T expected, T actual)
        {
            if (!EqualityComparer<T>.Default.Equals(expected, actual)) Fail(path, expected, actual);
        }

        // Bits, not value: 12.50 and 12.5 differ, as the scale must survive.
        static void Dec(string path, decimal expected, decimal actual)
        {
            var e = decimal.GetBits(expected);
            var a = decimal.GetBits(actual);
            for (int i = 0; i < 4; i++)
                if (e[i] != a[i]) Fail(path, expected, actual);
        }

        static void Float(string path, float expected, float actual)
        {
            if (BitConverter.ToInt32(BitConverter.GetBytes(expected), 0) !=
                BitConverter.ToInt32(BitConverter.GetBytes(actual), 0))
                Fail(path, expected.ToString("R"), actual.ToString("R"));
        }

        static void Loc(string path, Location e, Location a)
        {
            Float(path + ".X", e.X, a.X); Float(path + ".Y", e.Y, a.Y); Float(path + ".Z", e.Z, a.Z);
        }

        static void Ori(string path, Orientation e, Orientation a)
        {
            Float(path + ".X", e.X, a.X); Float(path + ".Y", e.Y, a.Y);
            Float(path + ".Z", e.Z, a.Z); Float(path + ".W", e.W, a.W);
        }

        static bool NullPair(string path, object e, object a)
        {
            if ((e == null) != (a == null)) Fail(path, e == null ? "null" : "present", a == null ? "null" : "present");
            return e == null;
        }

        static void List<T>(string path, List<T> e, List<T> a, Action<string, T, T> element)
        {
            if (NullPair(path, e, a)) return;
            Value(path + ".Count", e.Count, a.Count);
            for (int i = 0; i < e.Count; i++)
            {
                string p = path + "[" + i + "]";
                if (!NullPair(p, e[i], a[i])) element(p, e[i], a[i]);
            }
        }

        public static void Game(GameData e, GameData a)
        {
            Value("StoreName", e.StoreName, a.StoreName);
            Dec("PlayerMoney", e.PlayerMoney, a.PlayerMoney);
            Value("CurrentLevel", e.CurrentLevel, a.CurrentLevel);
            Value("CurrentExperience", e.CurrentExperience, a.CurrentExperience);
            List("SavedFurnitures", e.SavedFurnitures, a.SavedFurnitures, (p, x, y) =>
            {
                Value(p + ".FurnitureID", x.FurnitureID, y.FurnitureID);
                Value(p + ".Name", x.Name, y.Name);
                Loc(p + ".Location", x.Location, y.Location);
                Ori(p + ".Orientation", x.Orientation, y.Orientation);
                Value(p + ".WasMoving", x.WasMoving, y.WasMoving);
                List(p + ".SavedShelves", x.SavedShelves, y.SavedShelves, (q, s, t) =>
                {
                    Value(q + ".ProductID", s.ProductID, t.ProductID);
                    Value(q + ".Quantity", s.Quantity, t.Quantity);
                });
                List(p + ".SavedRacks", x.SavedRacks, y.SavedRacks, (q, s, t) =>
                {
                    Value(q + ".ProductID", s.ProductID, t.ProductID);
                    List(q + ".Quantities", s.Quantities, t.Quantities, (r, m, n) => Value(r, m, n));
                });
            });
            List("SavedBoxes", e.SavedBoxes, a.SavedBoxes, (p, x, y) =>
            {
                Value(p + ".Name", x.Name, y.Name);
                Loc(p + ".Location", x.Location, y.Location);
                Ori(p + ".Orientation", x.Orientation, y.Orientation);
                Value(p + ".ProductID", x.ProductID, y.ProductID);
                Value(p + ".Quantity", x.Quantity, y.Quantity);
                Value(p + ".IsOpen", x.IsOpen, y.IsOpen);
            });
            List("CustomPrices", e.CustomPrices, a.CustomPrices, (p, x, y) =>
            {
                Value(p + ".ProductId", x.ProductId, y.ProductId);
                Value(p + ".PriceInCents", x.PriceInCents, y.PriceInCents);
            });
            Dec("PendingOrdersValue", e.PendingOrdersValue, a.PendingOrdersValue);
            Dec("UnpaidProductsValue", e.UnpaidProductsValue, a.UnpaidProductsValue);
            if (!NullPair("LicensedProducts", e.LicensedProducts, a.LicensedProducts))
            {
                Value("LicensedProducts.Count", e.LicensedProducts.Count, a.LicensedProducts.Count);
                // Contains goes through the restored comparer and buckets, not just the element array.
                foreach (int id in e.LicensedProducts)
                    if (!a.LicensedProducts.Contains(id)) Fail("LicensedProducts", "to contain " + id, "no");
            }
            Value("ExpansionLevel", e.ExpansionLevel, a.ExpansionLevel);
            Value("TotalDays", e.TotalDays, a.TotalDays);
            Value("TotalMinutes", e.TotalMinutes, a.TotalMinutes);
            if (!NullPair("CurrentSummary", e.CurrentSummary, a.CurrentSummary))
            {
                Value("CurrentSummary.TotalCustomers", e.CurrentSummary.TotalCustomers, a.CurrentSummary.TotalCustomers);
                Dec("CurrentSummary.PreviousBalance", e.CurrentSummary.PreviousBalance, a.CurrentSummary.PreviousBalance);
                Dec("CurrentSummary.TotalRevenues", e.CurrentSummary.TotalRevenues, a.CurrentSummary.TotalRevenues);
                Dec("CurrentSummary.TotalSpending", e.CurrentSummary.TotalSpending, a.CurrentSummary.TotalSpending);
            }
            if (!NullPair("CurrentMission", e.CurrentMission, a.CurrentMission))
            {
                Value("CurrentMission.MissionID", e.CurrentMission.MissionID, a.CurrentMission.MissionID);
                Value("CurrentMission.Progress", e.CurrentMission.Progress, a.CurrentMission.Progress);
                Value("CurrentMission.IsComplete", e.CurrentMission.IsComplete, a.CurrentMission.IsComplete);
            }
        }
    }

    public static class Program
    {
        // Prints "load_ms X" and "save_ms Y", milliseconds per round of reading the file's bytes and of writing
        // the graph read from them, both in memory, after warm-up rounds so the JIT is not counted; then
        // "load_median_ms" and "save_median_ms", the median round, which a busy machine's stalls and the
        // collector's pauses move far less than the mean. The C++ side of the comparison is timed the same way.
        static int Bench(int rounds, string file)
        {
            var bytes = File.ReadAllBytes(file);
            var formatter = new BinaryFormatter();
            object graph = formatter.Deserialize(new MemoryStream(bytes));
            if (!(graph is GameData))
            {
                Console.Error.WriteLine("the file does not hold a saved game");
                return 1;
            }
            const int warmUp = 10;
            for (int i = 0; i < warmUp; i++)
            {
                formatter.Deserialize(new MemoryStream(bytes));
                formatter.Serialize(new MemoryStream(bytes.Length), graph);
            }
            var loads = new double[rounds];
            var saves = new double[rounds];
            var round = new Stopwatch();
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < rounds; i++)
            {
                round.Restart();
                formatter.Deserialize(new MemoryStream(bytes));
                loads[i] = round.Elapsed.TotalMilliseconds;
            }
            double load = clock.Elapsed.TotalMilliseconds / rounds;
            clock.Restart();
            for (int i = 0; i < rounds; i++)
            {
                round.Restart();
                formatter.Serialize(new MemoryStream(bytes.Length), graph);
                saves[i] = round.Elapsed.TotalMilliseconds;
            }
            double save = clock.Elapsed.TotalMilliseconds / rounds;
            Console.WriteLine("load_ms " + load.ToString("R", CultureInfo.InvariantCulture));
            Console.WriteLine("save_ms " + save.ToString("R", CultureInfo.InvariantCulture));
            Console.WriteLine("load_median_ms " + Median(loads).ToString("R", CultureInfo.InvariantCulture));
            Console.WriteLine("save_median_ms " + Median(saves).ToString("R", CultureInfo.InvariantCulture));
            return 0;
        }

        // The middle round (the mean of the two middle ones for an even count).
        static double Median(double[] rounds)
        {
            Array.Sort(rounds);
            int middle = rounds.Length / 2;
            return rounds.Length % 2 == 1 ? rounds[middle] : (rounds[middle - 1] + rounds[middle]) / 2.0;
        }

        public static int Main(string[] args)
        {
            int rounds;
            if (args.Length == 3 && args[0] == "bench" && int.TryParse(args[1], out rounds) && rounds > 0)
            {
                try { return Bench(rounds, args[2]); }
                catch (Exception e)
                {
                    Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
                    return 1;
                }
            }
            if (args.Length != 3 || (args[0] != "read" && args[0] != "write") || Cases.Build(args[1]) == null)
            {
                Console.Error.WriteLine("usage: Aislewise.exe read|write empty|full FILE, or bench ROUNDS FILE");
                return 2;
            }
            var expected = Cases.Build(args[1]);
            var formatter = new BinaryFormatter();
            try
            {
                if (args[0] == "write")
                {
                    using (var stream = File.Create(args[2])) formatter.Serialize(stream, expected);
                    return 0;
                }
                object root;
                using (var stream = File.OpenRead(args[2])) root = formatter.Deserialize(stream);
                var actual = root as GameData;
                if (actual == null)
                {
                    Console.Error.WriteLine("root is " + (root == null ? "null" : root.GetType().FullName));
                    return 1;
                }
                Compare.Game(expected, actual);
                return 0;
            }
            catch (Exception e)
            {
                Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
                return 1;
            }
        }
    }
}
