# Object field access and method calls.
class Counter:
    def __init__(self):
        self.count = 0
        self.step = 3
    def bump(self):
        self.count = self.count + self.step
counter = Counter()
for i in range(9000000):
    counter.bump()
print("checksum", counter.count, counter.step)
