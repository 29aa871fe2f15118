#include "platform/MountTable.h"

#include <gtest/gtest.h>

#include <sys/statvfs.h>

namespace {
// The shape of /proc/self/mountinfo on a desktop: system mounts, the root
// disk, a bind mount hidden by a later mount on the same folder, a USB stick
// whose label has a space, a network share, a snap image and a line that is
// not a mount.
const char* const kMountInfo =
    "21 27 0:20 / /proc rw,relatime shared:12 - proc proc rw\n"
    "22 27 0:21 / /sys rw,relatime shared:2 - sysfs sysfs rw\n"
    "23 27 0:6 / /dev rw,relatime shared:3 - devtmpfs udev rw,size=8000k\n"
    "27 1 254:0 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw,errors=remount-ro\n"
    "28 27 259:1 / /boot/efi rw,relatime shared:4 - vfat /dev/nvme0n1p1 rw\n"
    "29 27 0:26 / /run rw,nosuid shared:5 - tmpfs tmpfs rw,mode=755\n"
    "30 27 0:40 / /tmp rw shared:6 - tmpfs tmpfs rw\n"
    "31 27 254:3 / /home rw,relatime shared:7 - ext4 /dev/mapper/vg-home rw\n"
    "40 29 8:17 / /run/media/anna/Urlaub\\0402023 rw,nosuid master:9 - exfat /dev/sdb1 rw,uid=1000\n"
    "41 27 0:50 / /mnt/fotos rw,relatime - nfs4 nas:/export/fotos rw,vers=4.2\n"
    "42 27 7:3 / /snap/core/123 ro,nodev shared:10 - squashfs /dev/loop3 ro\n"
    "43 27 254:3 /anna /mnt/bind rw shared:7 - ext4 /dev/mapper/vg-home rw\n"
    "44 27 8:33 / /mnt/bind rw shared:11 - ext4 /dev/sdc1 rw\n"
    "45 27 0:60 / /mnt/secrets rw - fuse.gocryptfs gocryptfs rw\n"
    "this is not a mount line\n"
    "46 27 8:1 / /broken rw no-separator ext4 /dev/sda1 rw\n";
}

TEST(MountTableTest, ParsesMountInfoFieldsAndEscapes)
{
    const MountTable table = MountTable::Parse(kMountInfo);
    const auto& entries = table.GetEntries();
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries[3].mountPoint, "/");
    EXPECT_EQ(entries[3].source, "/dev/nvme0n1p2");
    EXPECT_EQ(entries[3].fsType, "ext4");
    EXPECT_EQ(entries[8].mountPoint, "/run/media/anna/Urlaub 2023");
    EXPECT_EQ(entries[9].source, "nas:/export/fotos");
}

TEST(MountTableTest, VolumesAreRootDisksAndSharesWithLaterMountsHidingEarlierOnes)
{
    const std::vector<MountEntry> volumes = MountTable::Parse(kMountInfo).GetVolumeEntries();
    const struct
    {
        const char* mountPoint;
        const char* source;
    } expected[] = {
        {"/", "/dev/nvme0n1p2"},
        {"/home", "/dev/mapper/vg-home"},
        {"/run/media/anna/Urlaub 2023", "/dev/sdb1"},
        {"/mnt/fotos", "nas:/export/fotos"},
        {"/mnt/bind", "/dev/sdc1"},
    };
    ASSERT_EQ(volumes.size(), std::size(expected));
    for (size_t i = 0; i < volumes.size(); ++i) {
        EXPECT_EQ(volumes[i].mountPoint, expected[i].mountPoint);
        EXPECT_EQ(volumes[i].source, expected[i].source);
    }
}

TEST(MountTableTest, CurrentVolumesIncludeTheRootWithItsWriteProtection)
{
    const std::vector<MountedVolume> volumes = MountTable::ReadCurrent().ListVolumes();
    auto root = std::find_if(volumes.begin(), volumes.end(), [](const MountedVolume& v) { return v.path == "/"; });
    ASSERT_NE(root, volumes.end());
    struct statvfs info;
    ASSERT_EQ(::statvfs("/", &info), 0);
    EXPECT_EQ(root->writeProtected, (info.f_flag & ST_RDONLY) != 0);
    EXPECT_FALSE(root->name.empty());
}
